/*
 * Holds helpers shared by the report writers: the page head, the font-tag line, and the forms that
 * turn values into text. Numbers are formatted with the user's settings and then made single-byte
 * text.
 */
#include "reports/reportcontext.h"

#include "base/calendar.h"
#include "reports/reportlines.h"

void writepagehead(ReportLines& out, std::string_view headline)
{
    out.writeline("<html>");
    out.writeline(headline);
    out.writeline("<BODY BGCOLOR=\"#F0EFCC\">");
}

void writefontline(ReportLines& out, const ReportContext& ctx)
{
    out.writeline({ "<FONT SIZE=", ctx.FontSize, ">" });
}

void appendfixedtext(std::string& out, double value, int decimals, const ReportContext& ctx)
{
    // Remembers where the new text starts, so makeansi converts only what appendfixed added and
    // leaves text already in `out` untouched.
    const std::size_t from = out.size();
    appendfixed(out, value, decimals, ctx.fs);
    makeansi(out, from);
}

std::string fixedtext(double value, int decimals, const ReportContext& ctx)
{
    std::string out;
    appendfixedtext(out, value, decimals, ctx);
    return out;
}

std::string fixedorblank(double value, int decimals, const ReportContext& ctx)
{
    return isnotgiven(value) ? std::string(" ") : fixedtext(value, decimals, ctx);
}

std::string datetext(TDateTime date, const ReportContext& ctx)
{
    return ansitext(formatdate(date, ctx.fs));
}

std::string outdateorblank(TDateTime date, const ReportContext& ctx)
{
    return isoutdate(date) ? std::string(" ") : datetext(date, ctx);
}

std::string nodateorblank(TDateTime date, const ReportContext& ctx)
{
    return date == nodate ? std::string(" ") : datetext(date, ctx);
}

std::string intorblank(std::int32_t value)
{
    return value == notgivenint ? std::string(" ") : std::to_string(value);
}

std::string_view weightunit(const ReportContext& ctx)
{
    return ctx.MetricUnits ? "kg" : "lb";
}

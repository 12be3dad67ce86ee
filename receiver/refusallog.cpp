/*
 * Counts every refusal but keeps only the last `kept` of them, dropping the oldest from the front.
 */
#include "receiver/refusallog.h"

void RefusalLog::add(Refusal refusal)
{
    ++count_;
    latest_.push_back(std::move(refusal));
    if (latest_.size() > kept)
        latest_.pop_front();
}

std::string describerefusal(const Refusal& refusal)
{
    return std::to_string(refusal.status) + " " + refusal.reason + " from " + refusal.source;
}

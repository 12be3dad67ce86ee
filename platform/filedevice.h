// A write-only QIODevice over the program's file layer, so that Qt's writers
// (QXmlStreamWriter) write through WholeFile like every other file.
#pragma once

#include <QIODevice>

#include "records/fileops.h"

class FileDevice : public QIODevice {
public:
    explicit FileDevice(WritableFile& file)
        : file_(file)
    {
        open(QIODevice::WriteOnly);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        return file_.write(data, std::size_t(size)) ? size : -1;
    }

private:
    WritableFile& file_;
};

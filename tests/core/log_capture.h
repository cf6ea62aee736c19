#pragma once
// The messages one logging category gives while a test runs, whatever the
// environment's logging rules switch off (the tests run with the program's
// warnings silenced).
#include <QByteArray>
#include <QLoggingCategory>
#include <QStringList>
#include <QtGlobal>

namespace tallyhall::testing {

class LogCapture {
public:
    explicit LogCapture(const char *category) : category_(category) {
        current_ = this;
        previousHandler_ = qInstallMessageHandler(&handle);
        previousFilter_ = QLoggingCategory::installFilter(&filter);
    }
    ~LogCapture() {
        QLoggingCategory::installFilter(previousFilter_);
        qInstallMessageHandler(previousHandler_);
        current_ = nullptr;
    }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QStringList warnings;  // warning and critical messages of the category
    QStringList infos;     // info and debug messages of the category

private:
    static void filter(QLoggingCategory *c) {
        if (previousFilter_) previousFilter_(c);
        if (current_ && current_->category_ == c->categoryName()) {
            c->setEnabled(QtWarningMsg, true);
            c->setEnabled(QtInfoMsg, true);
        }
    }
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (current_ && context.category && current_->category_ == context.category) {
            (type == QtWarningMsg || type == QtCriticalMsg ? current_->warnings : current_->infos) << message;
            return;
        }
        if (previousHandler_) previousHandler_(type, context, message);
    }

    QByteArray category_;
    static inline LogCapture *current_ = nullptr;
    static inline QtMessageHandler previousHandler_ = nullptr;
    static inline QLoggingCategory::CategoryFilter previousFilter_ = nullptr;
};

}  // namespace tallyhall::testing

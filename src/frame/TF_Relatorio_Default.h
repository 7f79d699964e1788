#pragma once

#include "platform/printing/Report.h"

#include <QImage>

#include <functional>

namespace tulva::frame {

// Base listing report: a page header with the company logo, the report's title and a rule,
// and a page footer with the system's name, "Emissão:" with the date and time of printing and
// "Página:" with the page number. Reports derived from it add their column header, detail and
// summary bands; A4 portrait unless they say otherwise.
class TF_Relatorio_Default : public platform::Report {
public:
    explicit TF_Relatorio_Default(const QString& titulo = {});

    // Title shown in the header (QRLabel1) and given to the printed document.
    void setTitulo(const QString& titulo);
    QString titulo() const;

    // The logo is read once per report, when it is first printed and the image is visible: a
    // report printed twice does not read it again, and a failure to read it leaves the image
    // empty without a message (a listing is still useful without its logo).
    void setCarregaLogotipo(std::function<QImage()> carrega);
    void setLogotipo(const QImage& logotipo);

    platform::ReportBand& QRBand2;   // page header
    platform::ReportBand& QRBand4;   // page footer
    platform::ReportElement& QRImage1;
    platform::ReportElement& QRLabel1;
    platform::ReportElement& QRShape1;

protected:
    void prepare() override;

private:
    std::function<QImage()> carregaLogotipo_;
    bool logotipoCarregado_ = false;
};

} // namespace tulva::frame

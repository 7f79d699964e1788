// The base listing report: the page header with logo and title, the footer with date and page.
#include "frame/TF_Relatorio_Default.h"

#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"

namespace tulva::frame {

using platform::BandKind;
using platform::ReportBand;
using platform::ReportElement;
using platform::ReportFont;
using platform::SystemValue;

namespace {

ReportElement& named(ReportElement& e, const char* name)
{
    e.name = QString::fromLatin1(name);
    return e;
}

// Builds the two bands before the references to their elements are taken.
ReportBand& cabecalho(platform::Report& r)
{
    ReportBand& b = r.band(BandKind::PageHeader);
    const double w = r.contentWidth();
    b.height = 20;
    named(b.image(0, 0, 42, 15), "QRImage1").keepAspect = true;
    ReportFont titulo;
    titulo.size = 14;
    titulo.bold = true;
    named(b.label(45, 2, w - 45, 12, {}, titulo, Qt::AlignRight | Qt::AlignVCenter), "QRLabel1");
    named(b.line(0, 17, w, 0, 0.4), "QRShape1");
    return b;
}

ReportBand& rodape(platform::Report& r)
{
    ReportBand& b = r.band(BandKind::PageFooter);
    const double w = r.contentWidth();
    b.height = 8;
    ReportFont f;
    f.size = 8;
    b.line(0, 1, w, 0, 0.25);
    b.label(0, 2, 70, 5, QStringLiteral("Sistemas Corporativos - TULVA"), f);
    b.label(w - 100, 2, 18, 5, QStringLiteral("Emissão:"), f, Qt::AlignRight | Qt::AlignVCenter);
    b.system(w - 81, 2, 40, 5, SystemValue::DataHora, f);
    b.label(w - 35, 2, 15, 5, QStringLiteral("Página:"), f, Qt::AlignRight | Qt::AlignVCenter);
    b.system(w - 19, 2, 19, 5, SystemValue::Pagina, f);
    return b;
}

} // namespace

TF_Relatorio_Default::TF_Relatorio_Default(const QString& titulo)
    : QRBand2(cabecalho(*this)),
      QRBand4(rodape(*this)),
      QRImage1(QRBand2.element(QStringLiteral("QRImage1"))),
      QRLabel1(QRBand2.element(QStringLiteral("QRLabel1"))),
      QRShape1(QRBand2.element(QStringLiteral("QRShape1")))
{
    setTitulo(titulo);
    // The company's logo, from the library's database while it is connected, unless the report
    // is given another: printing a listing never starts or connects the library by itself.
    carregaLogotipo_ = [] {
        return DataModule_Library && DataModule_Library->Data_Base.connected() ? LogotipoEmpresa() : QImage();
    };
}

void TF_Relatorio_Default::prepare()
{
    if (logotipoCarregado_ || !QRImage1.visible || !carregaLogotipo_)
        return;
    logotipoCarregado_ = true;
    try {
        QRImage1.image = carregaLogotipo_();
    } catch (...) {
        QRImage1.image = QImage();
    }
}

void TF_Relatorio_Default::setTitulo(const QString& t)
{
    title = t;
    QRLabel1.text = t;
}

QString TF_Relatorio_Default::titulo() const { return QRLabel1.text; }

void TF_Relatorio_Default::setCarregaLogotipo(std::function<QImage()> carrega)
{
    carregaLogotipo_ = std::move(carrega);
    logotipoCarregado_ = false;
}

void TF_Relatorio_Default::setLogotipo(const QImage& logotipo)
{
    QRImage1.image = logotipo;
    logotipoCarregado_ = true;
}

} // namespace tulva::frame

// A title's output: its print form, preview, printing, PDF and pictures.
#include "boleto/SaidaBoleto.h"

#include "boleto/TBoleto021.h"
#include "boleto/TBoleto104.h"
#include "boleto/TBoletoSemRegistro.h"

#include "platform/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace tulva::boleto {

std::unique_ptr<TBoleto> FormularioBoleto(TgbTitulo& t)
{
    const QString& banco = t.Cedente.ContaBancaria.Banco.Codigo();
    if (banco == u"399" && t.CobrancaRegistrada == 0) {
        auto f = std::make_unique<TBoletoSemRegistro>();
        PreencheBoletoSemRegistro(t, *f);
        return f;
    }
    if (banco == u"104") {
        auto f = std::make_unique<TBoleto104>();
        PreencheBoleto104(t, *f);
        return f;
    }
    if (banco == u"021") {
        auto f = std::make_unique<TBoleto021>();
        PreencheBoleto021(t, *f);
        return f;
    }
    auto f = std::make_unique<TBoleto>();
    PreencheBoleto(t, *f);
    return f;
}

QString PastaPdfBoleto()
{
    // Boletos carry names, documents and amounts of payers: they never go under a name another
    // user of the machine could guess or plant beforehand in the shared temporary folder.
    static std::unique_ptr<QTemporaryDir> pasta;
    if (!pasta || !QFileInfo(pasta->path()).isDir()) {
        pasta = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tulva-boletos-XXXXXX"));
        if (!pasta->isValid()) {
            const QString erro = pasta->errorString();
            pasta.reset();
            throw platform::Error(QStringLiteral("Não foi possível criar a pasta temporária dos boletos: %1").arg(erro));
        }
    }
    return pasta->path();
}

QString NomeArquivoPdfBoleto(const TgbTitulo& t, const QDateTime& momento)
{
    QString nome = QStringLiteral("Tit") + t.NossoNumero + t.NumeroDocumento
                   + momento.toString(QStringLiteral("ddMMyyyyHHmmss")) + QStringLiteral(".pdf");
    for (QChar& c : nome)
        if (c.unicode() < 32 || QStringView(u"\\/:*?\"<>|").contains(c)) c = u'_';
    return nome;
}

QString ImpressoraPdf()
{
    for (const QString& nome : platform::availablePrinters())
        if (nome.toUpper().contains(u"PDF")) return nome;
    return {};
}

void TgbTitulo::Visualizar()
{
    std::unique_ptr<TBoleto> f = FormularioBoleto(*this);
    f->QRBoleto.preview();
}

void TgbTitulo::Imprimir()
{
    std::unique_ptr<TBoleto> f = FormularioBoleto(*this);
    f->QRBoleto.print(platform::PrinterChoice{});
}

QString TgbTitulo::GerarPDF(const QString& Operacao, const QString& OrigemGeracao, QStringList& MensagemInstrucao)
{
    const QString arquivo = QDir(PastaPdfBoleto()).filePath(NomeArquivoPdfBoleto(*this, QDateTime::currentDateTime()));
    std::unique_ptr<TBoleto> f = FormularioBoleto(*this);
    MensagemInstrucao = f->Instrucoes();

    const platform::RenderedReport paginas = f->QRBoleto.render();
    try {
        platform::writePdf(paginas, arquivo, f->QRBoleto.title);
    } catch (...) {
        QFile::remove(arquivo);   // no half-written boleto is left for the caller to send
        throw;
    }

    // The report's printer: a PDF printer unless the boleto comes from the automatic run.
    platform::PrinterChoice impressora;
    if (OrigemGeracao != u"A") impressora.printer = ImpressoraPdf();
    if (Operacao.startsWith(u'I')) {
        platform::printPages(paginas, impressora, f->QRBoleto.title);
    } else if (Operacao.startsWith(u'V')) {
        if (const auto escolha = platform::showPreview(paginas, f->QRBoleto.title, true))
            platform::printPages(paginas, *escolha, f->QRBoleto.title);
    }
    return arquivo;
}

QImage TgbTitulo::ImagemBoleto()
{
    TBoleto f;
    PreencheBoleto(*this, f);
    const platform::RenderedReport paginas = f.QRBoleto.render();
    return platform::pageImage(paginas, 0, 96).convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

QImage TgbTitulo::ImagemFichaCompensacao()
{
    TBoleto f;
    PreencheBoleto(*this, f);
    const platform::RenderedReport paginas = f.QRBoleto.render();
    // The sheet starts where its header does; with the delivery proof and the registration
    // sheet printed it is on the second page.
    for (int p = 0; p < paginas.pageCount(); ++p) {
        for (const platform::PlacedElement& e : paginas.pages[p]) {
            if (e.element.name != u"txtCodigoBanco3") continue;
            const QImage pagina = platform::pageImage(paginas, p, 96).convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
            const int topo = std::max(0, int((e.rect.top() - e.element.rect.top()) / 25.4 * 96) - 2);
            return pagina.copy(0, topo, pagina.width(), pagina.height() - topo);
        }
    }
    return {};
}

} // namespace tulva::boleto

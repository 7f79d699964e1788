// The console's "Imprime" and "Preview" for the NF-e, NFS-e, CT-e and MDF-e.
#include "fiscal_docs/printing/ImpressaoEdoc.h"

#include "fiscal_docs/console/LeiturasEdoc.h"
#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/printing/BaixaPdf.h"
#include "fiscal_docs/printing/RelatorioDacteConferencia.h"
#include "fiscal_docs/printing/RelatorioDanfeConferencia.h"
#include "fiscal_docs/printing/RelatorioNFSeConferencia.h"
#include "frame/Arquivos.h"
#include "frame/ClausulaIn.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/Abort.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

namespace tulva::fiscal_docs::printing {

using console::kPreto;
using console::kVermelho;

// One row of the NF-e and NFS-e grid's query, copied so that a run works on a fixed list.
// documento() passes on what a server request needs; its braces follow the member order of
// DocumentoImpressao, so a change there must be repeated here.
struct ImpressaoEdoc::Nota {
    double id = 0;
    QString numero, serie, situacao, chave, cidade;
    int formaEmissao = 1;
    bool tarjaCancelada = false;
    bool pdf = false;
    DocumentoImpressao documento() const { return {chave, cidade, numero, serie}; }
};

// The counterpart for CT-e and MDF-e, filled from the database through key 1 and not from a grid's
// query. An MDF-e has `manual` false, as its query returns a constant 0 there.
struct ImpressaoEdoc::Documento {
    double id = 0;
    QString numero, situacao, chave;
    int formaEmissao = 1;
    bool manual = false; // a CT-e of a manual category
};

namespace {

using Nota = ImpressaoEdoc::Nota;

platform::Connection& banco() { return frame::DataModule_Library->Data_Base.connection(); }

QList<Nota> notasSelecionadas(platform::Query* q)
{
    QList<Nota> notas;
    // A query that is not open gives an empty list, which the callers report as nothing selected.
    // The fields are looked up by name once, before the loop, and the rows are then read by index.
    if (!q->active()) return notas;
    const platform::Field& id = q->field(QStringLiteral("ID_NOTA_FISCAL"));
    const platform::Field& numero = q->field(QStringLiteral("NUMERO_DOCUMENTO"));
    const platform::Field& serie = q->field(QStringLiteral("SERIE"));
    const platform::Field& situacao = q->field(QStringLiteral("SITUACAO"));
    const platform::Field& chave = q->field(QStringLiteral("CHAVE_ACESSO"));
    const platform::Field& forma = q->field(QStringLiteral("FORMA_EMISSAO"));
    const platform::Field& tarja = q->field(QStringLiteral("NFE_TARJA_CANCELADA"));
    const platform::Field& pdf = q->field(QStringLiteral("IMPRIME_DOCUMENTO_PDF"));
    const platform::Field& cidade = q->field(QStringLiteral("CIDADE_EMPRESA"));
    for (int linha = 0; linha < q->recordCount(); ++linha) {
        Nota n;
        n.id = q->valueAt(linha, id).toDouble();
        n.numero = q->valueAt(linha, numero).toString();
        n.serie = q->valueAt(linha, serie).toString();
        // Trimmed because the situation is compared with whole strings such as "C", which a value
        // padded with blanks would not match.
        n.situacao = q->valueAt(linha, situacao).toString().trimmed();
        n.chave = q->valueAt(linha, chave).toString().trimmed();
        n.cidade = q->valueAt(linha, cidade).toString();
        const QVariant f = q->valueAt(linha, forma);
        // A null form of issue is taken as 1, the struct's own default; toInt alone would give 0.
        n.formaEmissao = f.isNull() ? 1 : f.toInt();
        n.tarjaCancelada = q->valueAt(linha, tarja).toInt() == 1;
        n.pdf = q->valueAt(linha, pdf).toInt() != 0;
        notas << n;
    }
    return notas;
}

QString nomeFamilia(Familia familia) { return familia == Familia::NFSe ? QStringLiteral("NFS-e") : QStringLiteral("NF-e"); }

// The run's buttons disabled until it ends, whatever way it ends.
struct BotoesDesabilitados {
    console::TF_eDoc& janela;
    // No count is kept, so of two nested guards the inner one would enable the buttons while the
    // outer run goes on. The runs below take them one after the other.
    explicit BotoesDesabilitados(console::TF_eDoc& j) : janela(j) { janela.habilitarBotoes(false, false); }
    ~BotoesDesabilitados() { janela.habilitarBotoes(true, false); }
};

// An empty list leaves the key as it is. That is enough because both callers clear key 5 at their
// start, so it then stays empty.
void gravaChave5(const QVariantList& ids)
{
    if (!ids.isEmpty()) frame::GravaClausulaInNumeros(banco(), 5, ids);
}

} // namespace

ImpressaoEdoc::ImpressaoEdoc(console::TF_eDoc& janela) : janela_(janela)
{
    // The three conference reports are held in replaceable function members, which the runs test
    // before calling. This one answers false when there is no note to show and true after printing
    // or previewing.
    conferenciaDanfe = [](bool cancelada, bool naImpressora) {
        RelatorioDanfeConferencia relatorio(banco());
        relatorio.defineTarja(Tarja(cancelada));
        if (relatorio.notas() == 0) return false;
        if (naImpressora) {
            // Printing goes through a PDF with a fixed name in the user's private folder, so the
            // next run writes over it. A failed export and a failed print raise the same error;
            // the || keeps a file that was not exported from being printed.
            const QString arquivo = frame::PastaPrivadaUsuario() + QStringLiteral("/DanfeConferencia.pdf");
            if (!relatorio.exportPdf(arquivo) || !frame::ImprimeArquivo(arquivo))
                throw platform::Error(QStringLiteral("Não foi possível imprimir o DANFE de conferência."));
        } else {
            relatorio.preview();
        }
        return true;
    };
    // `manual` picks between the two kinds of CT-e report. A report without lines opens no window,
    // so an empty selection passes quietly.
    conferenciaDacte = [](bool manual) {
        RelatorioDacteConferencia relatorio(banco(), manual);
        if (relatorio.linhas() > 0) relatorio.preview();
    };
    conferenciaNFSe = [] {
        RelatorioNFSeConferencia relatorio(banco());
        if (relatorio.linhas() == 0) return false;
        relatorio.preview();
        return true;
    };
}

Familia ImpressaoEdoc::familiaNotas() const
{
    // Every tab other than the NFS-e one counts as NF-e, so a new tab with its own documents has
    // to be told apart before this is asked.
    return janela_.PageControl->currentWidget() == janela_.TabSheetNFSe ? Familia::NFSe : Familia::NFe;
}

bool ImpressaoEdoc::abaAtiva(const QWidget* aba, bool mostrada) const
{
    // A tab that does not exist is not active. With `mostrada` the tab must also be visible, not
    // just be the current widget.
    return aba && janela_.PageControl->currentWidget() == aba && (!mostrada || aba->isVisible());
}

void ImpressaoEdoc::imprimeFacade()
{
    // The tab's ticked documents are handed to key 1 first, which the CT-e and MDF-e runs read.
    if (abaAtiva(janela_.TabSheetMDFe, true)) {
        janela_.selecionarMDFe();
        imprimeDocumentos(Familia::MDFe);
    } else if (abaAtiva(janela_.TabSheetCTe, false) || abaAtiva(janela_.TabSheetViagem, true)) {
        janela_.selecionarCTe();
        imprimeDocumentos(Familia::CTe);
    } else {
        // The notes' path is the fallback for the remaining tabs. It makes its own selection, so
        // none is made here.
        imprimeNFe(familiaNotas());
    }
}

void ImpressaoEdoc::previewFacade()
{
    // previewMDFe has no handler of its own, so this is where its errors become red log lines.
    // previewCTe and previewNotas handle much of theirs themselves, but what they raise after
    // their own handlers ends here too.
    try {
        if (abaAtiva(janela_.TabSheetCTe, false) || abaAtiva(janela_.TabSheetViagem, true)) {
            janela_.selecionarCTe();
            previewCTe();
        } else if (abaAtiva(janela_.TabSheetMDFe, true)) {
            janela_.selecionarMDFe();
            previewMDFe();
        } else {
            previewNFe();
        }
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        janela_.exibirLog({}, kVermelho);
        janela_.exibirLog(QString::fromUtf8(e.what()), kVermelho);
    }
}

// Works in two requests: the server first answers with the PDF's address, then the file is fetched
// from it. A failure in either one is logged and gives an empty name, which the callers leave out
// of the list, so one bad note does not stop the others.
QString ImpressaoEdoc::baixaPdf(Familia familia, const Nota& nota)
{
    const QString documento = nomeFamilia(familia) + u' ' + nota.numero;
    try {
        const RequisicaoImpressao r = RequisicaoEnderecoPdf(familia, nota.documento());
        const QString endereco = janela_.cliente().get(r.caminho, r.consulta).trimmed();
        // The local file is named after the access key, except for an NFS-e, which uses its
        // number.
        return buscaPdf(endereco, familia == Familia::NFSe ? nota.numero : nota.chave);
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        janela_.exibirLog({}, kVermelho);
        janela_.exibirLog(QStringLiteral("Falha no download da ") + documento + QStringLiteral(": ") + QString::fromUtf8(e.what()),
                          kVermelho);
        return {};
    }
}

QString ImpressaoEdoc::buscaPdf(const QString& endereco, const QString& nome)
{
    return BaixaPdfDoServidor(endereco, janela_.cliente().ServerURL(), QStringLiteral("Manager eDoc"), nome);
}

QString ImpressaoEdoc::juntaBaixados(Familia familia)
{
    // The joined name is stored in a member because the callers' error messages quote it after a
    // failed open or print. They call this with at least one file in baixados_.
    juntado_ = frame::JuntaPDF(baixados_, NomeArquivoJuntado(familia, QDateTime::currentDateTime()), frame::PastaPrivadaUsuario());
    return juntado_;
}

void ImpressaoEdoc::imprimeNFe(Familia familia)
{
    // The two members are shared by the print and preview runs, so each run clears them first;
    // files left from the last one would otherwise be joined into this one.
    baixados_.clear();
    juntado_.clear();
    QString pulados;
    int impressos = 0;
    QList<Nota> notas;
    try {
        frame::LimpaClausulaIn(banco(), 5);
        // Declared inside the try block, so the buttons are enabled again before a handler below
        // writes its log lines.
        BotoesDesabilitados botoes(janela_);
        notas = notasSelecionadas(janela_.selecionarNFe());
        if (notas.isEmpty()) {
            platform::Messages::advertencia(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"));
            return;
        }
        if (janela_.definirImpressaoUnidadeTributada) janela_.definirImpressaoUnidadeTributada();
        QVariantList conferencia;
        // The first note's setting decides for the whole selection: either PDFs are downloaded,
        // joined and printed from here, or the server is asked to print note by note.
        if (notas.first().pdf) {
            for (const Nota& n : notas) {
                if (!Imprimivel(familia, Operacao::Imprime, n.situacao, n.formaEmissao)) {
                    conferencia << n.id;
                    continue;
                }
                const QString arquivo = baixaPdf(familia, n);
                if (!arquivo.isEmpty()) baixados_ << arquivo;
            }
            if (!baixados_.isEmpty()) {
                if (!frame::ImprimeArquivo(juntaBaixados(familia)))
                    throw platform::Error(QStringLiteral("Não foi possível enviar o arquivo ") + juntado_ + QStringLiteral(" à impressora."));
                // Counts the files and not the notes, and is set after the joined file went to the
                // printer: five printable notes with one failed download give 4.
                impressos = baixados_.size();
            }
        } else {
            const QString impressora = janela_.ImpressoraSelecionadaEdoc();
            for (const Nota& n : notas) {
                if (Imprimivel(familia, Operacao::Imprime, n.situacao, n.formaEmissao)) {
                    const RequisicaoImpressao r = RequisicaoServidorImprime(familia, n.documento(), impressora);
                    // The handler sits inside the loop so that a refused request costs one note:
                    // its number joins the skipped ones and the next note is tried.
                    try {
                        janela_.cliente().get(r.caminho, r.consulta);
                        ++impressos;
                    } catch (const platform::Abort&) {
                        throw;
                    } catch (const std::exception& e) {
                        janela_.exibirLog({}, kVermelho);
                        janela_.exibirLog(QStringLiteral("Falha na impressão da ") + nomeFamilia(familia) + u' ' + n.numero
                                              + QStringLiteral(": ") + QString::fromUtf8(e.what()),
                                          kVermelho);
                        AcrescentaPulado(pulados, n.numero);
                    }
                } else if (n.situacao == u"C" && n.tarjaCancelada) {
                    // A cancelled note whose company uses the stripe counts as printed and goes to
                    // key 5. With one note accepted by the server, one like this and one that is
                    // neither printable nor striped, the message gets 2 printed and one skipped
                    // number.
                    conferencia << n.id;
                    ++impressos;
                } else {
                    AcrescentaPulado(pulados, n.numero);
                }
            }
        }
        // Written before the conference report is built further down, since that report is handed
        // no ids.
        gravaChave5(conferencia);
        const RelatorioImpressao relatorio = MensagemImpressao(impressos, pulados);
        if (relatorio.aviso) platform::Messages::advertencia(relatorio.texto);
        else platform::Messages::informacao(relatorio.texto);
        // A cancelled last note of a company that keeps a local copy: the conference DANFE with
        // the cancelled stripe, straight to the printer.
        const Nota& ultima = notas.last();
        if (ultima.situacao == u"C" && ultima.tarjaCancelada && conferenciaDanfe) conferenciaDanfe(true, true);
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        janela_.exibirLog({}, kVermelho);
        janela_.exibirLog(QString::fromUtf8(e.what()), kVermelho);
    }
}

void ImpressaoEdoc::previewNFe() { previewNotas(familiaNotas()); }

// Runs in two stages: the server's PDFs inside the try block, then the conference report after it
// for the notes the server cannot render. The two are independent, so a selection with both kinds
// opens both.
void ImpressaoEdoc::previewNotas(Familia familia)
{
    baixados_.clear();
    juntado_.clear();
    QList<Nota> notas;
    bool temConferencia = false;
    try {
        frame::LimpaClausulaIn(banco(), 5);
        BotoesDesabilitados botoes(janela_);
        notas = notasSelecionadas(janela_.selecionarNFe());
        if (notas.isEmpty()) {
            // There is no return here; temConferencia is still false, so the test after the
            // handlers ends the run.
            platform::Messages::advertencia(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"));
        } else {
            if (familia == Familia::NFe && janela_.definirImpressaoUnidadeTributada) janela_.definirImpressaoUnidadeTributada();
            if (familia == Familia::NFe) janela_.exibirLog(QStringLiteral("Buscando documentos eletrônicos..."), kPreto);
            QVariantList conferencia;
            for (const Nota& n : notas) {
                if (Imprimivel(familia, Operacao::Preview, n.situacao, n.formaEmissao)) {
                    if (familia == Familia::NFe)
                        janela_.exibirLog((janela_.PageControl->currentWidget() == janela_.TabSheetNFSe
                                               ? QStringLiteral("Realizando download da NFS-e ")
                                               : QStringLiteral("Realizando download da NF-e "))
                                              + n.numero + QStringLiteral(" ..."),
                                          kPreto);
                    const QString arquivo = baixaPdf(familia, n);
                    if (!arquivo.isEmpty()) baixados_ << arquivo;
                } else {
                    // These notes are not reported as skipped: they are shown by the conference
                    // report in the second stage.
                    conferencia << n.id;
                }
                // Lets the window draw the log lines between downloads. Other events run too,
                // which is why the guard must already have disabled the run's buttons.
                if (familia == Familia::NFe) QCoreApplication::processEvents();
            }
            gravaChave5(conferencia);
            // Set after key 5 is written and before the file is opened. A failed write therefore
            // skips the conference, while a PDF that does not open still lets it appear.
            temConferencia = !conferencia.isEmpty();
            if (!baixados_.isEmpty()) {
                if (familia == Familia::NFe)
                    janela_.exibirLog(QStringLiteral("Donwload realizado com sucesso, abrindo arquivo ..."), kPreto);
                if (!frame::AbreArquivo(juntaBaixados(familia)))
                    throw platform::Error(QStringLiteral("Não foi possível abrir o arquivo ") + juntado_ + u'.');
            }
        }
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        janela_.exibirLog({}, kVermelho);
        janela_.exibirLog(QString::fromUtf8(e.what()), kVermelho);
    }
    // The conference: what the server cannot render yet, from the database.
    if (!temConferencia) return;
    // NF-e: the last selected note decides; NFS-e: the conference's first row, with the last
    // selected note's company setting.
    const bool cancelada = familia == Familia::NFSe ? SituacaoConferenciaNFSe(banco()) == u"C"
                                                    : !notas.isEmpty() && notas.last().situacao == u"C";
    // A cancelled document may be shown where the company uses the stripe. Otherwise the warning
    // replaces the whole conference, even if earlier notes of the selection are not cancelled.
    if (cancelada && (notas.isEmpty() || !notas.last().tarjaCancelada)) {
        platform::Messages::advertencia(QStringLiteral("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!"));
        return;
    }
    // The first guard ended with the try block, so the buttons are disabled again while the report
    // is built and shown.
    BotoesDesabilitados botoes(janela_);
    if (familia == Familia::NFSe) {
        if (conferenciaNFSe) conferenciaNFSe(); // its stripe is its own
    } else if (conferenciaDanfe) {
        // Here the cancelled state chooses the stripe, and false asks for the preview instead of
        // the printer.
        conferenciaDanfe(cancelada, false);
    }
}

// Both queries return the same six columns in the same order, so one loop reads either; a column
// added to one must be added to the other. The ids come from key 1, which the facades fill just
// before. Every family but CT-e gets the MDF-e query.
QList<ImpressaoEdoc::Documento> ImpressaoEdoc::documentosSelecionados(Familia familia)
{
    static const QString kCTe = QStringLiteral(R"(
        SELECT c.id_cte, c.numero_documento, c.situacao, c.forma_emissao, c.chave_acesso, coalesce(cat.documento_manual, 0)
          FROM tulva_fis.cte c
          LEFT JOIN tulva_fis.categoria_cte cat ON cat.id_categoria_cte = c.id_categoria_cte
         WHERE c.id_cte IN (SELECT numero FROM tulva.clausula_in WHERE chave = 1)
         ORDER BY c.id_cte)");
    static const QString kMDFe = QStringLiteral(R"(
        SELECT m.id_mdfe, m.numero_mdfe, m.situacao AS situacao_mdfe, m.forma_emissao, m.chave_acesso, 0
          FROM tulva_fis.mdfe m
         WHERE m.id_mdfe IN (SELECT numero FROM tulva.clausula_in WHERE chave = 1)
         ORDER BY m.id_mdfe)");
    const platform::Result r = banco().exec(familia == Familia::CTe ? kCTe : kMDFe);
    QList<Documento> documentos;
    for (int i = 0; i < r.rowCount(); ++i) {
        Documento d;
        d.id = r.value(i, 0).toDouble();
        d.numero = r.value(i, 1).toString();
        d.situacao = r.value(i, 2).toString().trimmed();
        d.formaEmissao = r.isNull(i, 3) ? 1 : r.value(i, 3).toInt();
        d.chave = r.value(i, 4).toString().trimmed();
        d.manual = r.value(i, 5).toInt() != 0;
        documentos << d;
    }
    return documentos;
}

// Sends each printable document to the server's printer and collects the numbers of the others for
// the closing message. Nothing is caught here: an exception leaves to the caller at once, with the
// later documents not sent and no summary shown, and the guard enables the buttons on the way out.
void ImpressaoEdoc::imprimeDocumentos(Familia familia)
{
    QString pulados;
    int impressos = 0;
    BotoesDesabilitados botoes(janela_);
    const QList<Documento> documentos = documentosSelecionados(familia);
    if (documentos.isEmpty()) {
        platform::Messages::advertencia(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"));
        return;
    }
    const QString impressora = janela_.ImpressoraSelecionadaEdoc();
    for (const Documento& d : documentos) {
        if (!Imprimivel(familia, Operacao::Imprime, d.situacao, d.formaEmissao)) {
            AcrescentaPulado(pulados, d.numero);
            continue;
        }
        // City and series are left empty, as Documento does not hold them; the braces follow
        // DocumentoImpressao's order of key, city, number and series.
        const RequisicaoImpressao r = RequisicaoServidorImprime(familia, {d.chave, {}, d.numero, {}}, impressora);
        // The answer is checked before the count goes up, so a document enters `impressos` when
        // neither the request nor the check has thrown.
        console::validaException(janela_.cliente().get(r.caminho, r.consulta), janela_.cliente().delimitador());
        ++impressos;
    }
    const RelatorioImpressao relatorio = MensagemImpressao(impressos, pulados);
    if (relatorio.aviso) platform::Messages::advertencia(relatorio.texto);
    else platform::Messages::informacao(relatorio.texto);
}

QString ImpressaoEdoc::baixaDocumento(Familia familia, const Documento& documento)
{
    const RequisicaoImpressao r = RequisicaoEnderecoPdf(familia, {documento.chave, {}, documento.numero, {}});
    // This request stands outside the try block, so a failure to get the address goes up to the
    // caller, unlike in baixaPdf. A failure to fetch the file itself is logged and gives an empty
    // name, and the run goes on.
    const QString resposta = janela_.cliente().get(r.caminho, r.consulta);
    if (familia == Familia::MDFe) console::validaException(resposta, janela_.cliente().delimitador());
    try {
        return buscaPdf(resposta.trimmed(), documento.chave);
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        janela_.exibirLog({}, kVermelho);
        janela_.exibirLog((familia == Familia::CTe ? QStringLiteral("Falha no download do CT-e ") : QStringLiteral("Falha no download do MDF-e "))
                              + documento.numero + QStringLiteral(": ") + QString::fromUtf8(e.what()),
                          kVermelho);
        return {};
    }
}

// Splits the selection three ways: documents the server can render are downloaded and joined, the
// others go to key 5, or to key 25 when their category is manual. The two id lists live outside
// the try block because they decide after it which reports open.
void ImpressaoEdoc::previewCTe()
{
    baixados_.clear();
    juntado_.clear();
    QVariantList conferencia, manuais;
    // The function returns a reference to a shared counter. It is zeroed here and again before the
    // reports, so they start from zero whatever an earlier run left.
    ContadorPaginasDacte() = 0;
    try {
        frame::LimpaClausulaIn(banco(), 5);
        frame::LimpaClausulaIn(banco(), 25);
        BotoesDesabilitados botoes(janela_);
        const QList<Documento> documentos = documentosSelecionados(Familia::CTe);
        // The run goes on after the warning; with no documents the three lists stay empty and
        // nothing opens.
        if (documentos.isEmpty()) platform::Messages::advertencia(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"));
        for (const Documento& d : documentos) {
            if (Imprimivel(Familia::CTe, Operacao::Preview, d.situacao, d.formaEmissao)) {
                const QString arquivo = baixaDocumento(Familia::CTe, d);
                if (!arquivo.isEmpty()) baixados_ << arquivo;
            } else {
                (d.manual ? manuais : conferencia) << d.id;
            }
        }
        if (!conferencia.isEmpty()) frame::GravaClausulaInNumeros(banco(), 5, conferencia);
        if (!manuais.isEmpty()) frame::GravaClausulaInNumeros(banco(), 25, manuais);
        if (!baixados_.isEmpty() && !frame::AbreArquivo(juntaBaixados(Familia::CTe)))
            throw platform::Error(QStringLiteral("Não foi possível abrir o arquivo ") + juntado_ + u'.');
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        janela_.exibirLog({}, kVermelho);
        janela_.exibirLog(QString::fromUtf8(e.what()), kVermelho);
    }
    ContadorPaginasDacte() = 0;
    if (!conferenciaDacte) return;
    // A second guard, since the first ended with the try block. The reports also open when the
    // joined PDF could not be opened, as that error has been logged by now.
    BotoesDesabilitados botoes(janela_);
    if (!conferencia.isEmpty()) conferenciaDacte(false);
    if (!manuais.isEmpty()) conferenciaDacte(true);
}

// An MDF-e has no conference report, so a document that cannot be previewed is named in the
// warning. Errors are left to previewFacade, which logs them.
void ImpressaoEdoc::previewMDFe()
{
    baixados_.clear();
    juntado_.clear();
    BotoesDesabilitados botoes(janela_);
    const QList<Documento> documentos = documentosSelecionados(Familia::MDFe);
    if (documentos.isEmpty()) {
        platform::Messages::advertencia(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"));
        return;
    }
    QString pulados;
    for (const Documento& d : documentos) {
        if (!Imprimivel(Familia::MDFe, Operacao::Preview, d.situacao, d.formaEmissao)) {
            AcrescentaPulado(pulados, d.numero);
            continue;
        }
        const QString arquivo = baixaDocumento(Familia::MDFe, d);
        if (!arquivo.isEmpty()) baixados_ << arquivo;
    }
    // A complete preview gives no message. With three selected and one refused, the warning gets 2
    // and the refused number; it also appears when every download failed and nothing can be
    // opened.
    if (baixados_.isEmpty() || !pulados.isEmpty())
        platform::Messages::advertencia(MensagemImpressao(int(baixados_.size()), pulados).texto);
    if (!baixados_.isEmpty() && !frame::AbreArquivo(juntaBaixados(Familia::MDFe)))
        throw platform::Error(QStringLiteral("Não foi possível abrir o arquivo ") + juntado_ + u'.');
}

void ImpressaoEdoc::habilitaControlesImpressao(bool habilitar, bool habilitarCasoException)
{
    janela_.BtnCancelaIntegral->setEnabled(habilitar);
    // The second flag keeps these two buttons usable while the cancel buttons are off: (false,
    // true) enables just this pair, and (false, false) disables all four.
    janela_.btnDocumentosPy->setEnabled(habilitar || habilitarCasoException);
    janela_.btnComprovantePy->setEnabled(habilitar || habilitarCasoException);
    // This button also needs the romaneio tab to be current, so enabling the controls elsewhere
    // leaves it off.
    janela_.BtnCancelaFormulario->setEnabled(habilitar && janela_.PageControl->currentWidget() == janela_.TabSheetRomaneio);
}

void ImpressaoEdoc::cancelarImpressao(int pImprime)
{
    // The cancellation itself is a hook; without it nothing is selected, asked or changed.
    if (!janela_.gerenciaCancelamento) return;
    try {
        janela_.selecionarNFe();
        // No result is used, so an exception is how this check stops the run before the question
        // is asked.
        if (janela_.verificaSelecaoCancelamento) janela_.verificaSelecaoCancelamento();
        if (platform::Messages::confirmacao(QStringLiteral("Deseja realmente Cancelar esta(s) Nota(s)?"))) {
            // The controls go off once the user has agreed and stay off while the hook works. Each
            // way out turns them on again: Abort in its own handler because it is rethrown, the
            // others at the end.
            habilitaControlesImpressao(false, false);
            const bool confirmado = janela_.gerenciaCancelamento(pImprime);
            // The box opens when the hook reports a confirmed cancellation and the NF-e tab is on
            // screen; otherwise it is left as it was.
            if (confirmado && janela_.TabSheetNFe->isVisible()) {
                janela_.GroupBoxCancelamento->setFixedHeight(50);
                janela_.GroupBoxCancelamento->show();
            }
        }
    } catch (const platform::Abort&) {
        habilitaControlesImpressao(true, false);
        throw;
    } catch (const std::exception& e) {
        // Done on a failure and not on Abort, which leaves the selection as it stands.
        janela_.remarcaSelecaoNFe();
        janela_.exibirLog({}, kVermelho);
        janela_.exibirLog(QString::fromUtf8(e.what()), kVermelho);
    }
    habilitaControlesImpressao(true, false);
}

void InstalaImpressao(console::TF_eDoc& janela)
{
    // The three facades share one object, so it lives until the last of them is replaced or
    // destroyed. It is built with a reference to the window, which has to outlive it.
    auto impressao = std::make_shared<ImpressaoEdoc>(janela);
    janela.imprimeFacade = [impressao] { impressao->imprimeFacade(); };
    janela.previewFacade = [impressao] { impressao->previewFacade(); };
    janela.cancelarImpressao = [impressao](int pImprime) { impressao->cancelarImpressao(pImprime); };
}

} // namespace tulva::fiscal_docs::printing

/*
 * Writes PDFs kept in the database to files, merges them and hands the result to the opener or the
 * printer. ImprimeVisualizaDocumento serves both kinds of document: ticked CT-e are streamed
 * through one statement, the MDF-e goes through GravaPDFTemporario, and both paths write each row
 * with GravaLinha. The file names gathered on the way are merged even when there is just one.
 * Every refusal is raised as platform::Error with a text for the user.
 */
#include "integrations/tms_console/DocumentosPdfMultiCTe.h"

#include "frame/Arquivos.h"
#include "platform/Connection.h"
#include "platform/Error.h"

#include <QStringList>

namespace tulva::integrations::tms_console {

namespace {

// GravaLinha reads by position, so the document must stay in column 0 and the name in column 1,
// here and in the other two statements.
const char* const kPdfCTe = "SELECT IM.CTE_PDF ARQUIVO, 'CTe_' || IM.CTE_NUMERO NOME_ARQUIVO FROM TULVA_VEN.ITEM_MULTICTE IM "
                            "WHERE IM.ID_ITEM_MULTICTE = :ID_DOCUMENTO";
const char* const kPdfMDFe = "SELECT RM.MDFE_PDF ARQUIVO, 'MDFe_' || RM.MDFE_NUMERO NOME_ARQUIVO FROM TULVA_VEN.ROMANEIO_MULTICTE RM "
                             "WHERE RM.ID_ROMANEIO_MULTICTE = :ID_DOCUMENTO";

// The ticked CT-e's PDFs in one statement, in the order of the ids given (the grid's), streamed
// row by row so that one document is held at a time.
const char* const kPdfsCTe = "SELECT IM.CTE_PDF ARQUIVO, 'CTe_' || IM.CTE_NUMERO NOME_ARQUIVO FROM TULVA_VEN.ITEM_MULTICTE IM "
                             "JOIN unnest(CAST(:IDS AS numeric[])) WITH ORDINALITY AS G(ID, ORDEM) ON IM.ID_ITEM_MULTICTE = G.ID "
                             "ORDER BY G.ORDEM";

const QString kNenhumPdf = QStringLiteral("Nenhum arquivo pdf foi gerado.");

// The merge is built in: nothing to install or register, only what it needs checked.
void ConfereJuncao()
{
    // Any failure of the check is replaced by this one text; the original reason is not passed on.
    try {
        frame::RegistraDllsPDF(false);
    } catch (const std::exception&) {
        throw platform::Error(QStringLiteral(
            "É necessário Registrar as Dlls PDFSplitMerge.DLL e pdfkit.dll! Por favor, contacte o Setor de T.I. "));
    }
}

// The row's PDF (column 0) written under its name (column 1).
QString GravaLinha(const platform::Result& r)
{
    try {
        return frame::GravaDocumentoPrivado(r.value(0, 1).toString().trimmed(), r.value(0, 0).toByteArray(), QStringLiteral(".PDF"));
    } catch (const std::exception& e) {
        throw platform::Error(QStringLiteral("Falha ao gravar o arquivo PDF. ") + QString::fromUtf8(e.what()));
    }
}

} // namespace

// An id without a row gives an empty name rather than an error, and the caller turns that into its
// own refusal.
QString GravaPDFTemporario(platform::Connection& banco, double idDocumento, DocumentoPdf tipo)
{
    ConfereJuncao();
    const platform::Result r = banco.exec(QString::fromUtf8(tipo == DocumentoPdf::CTe ? kPdfCTe : kPdfMDFe),
                                          {{QStringLiteral("ID_DOCUMENTO"), idDocumento}});
    return r.rowCount() == 0 ? QString() : GravaLinha(r);
}

QString ImprimeVisualizaDocumento(platform::Connection& banco, AcaoPdf acao, DocumentoPdf tipo,
                                  const QVector<LinhaPdfCTe>& grade, double idRomaneioMultiCTe)
{
    QStringList arquivos;
    const auto junta = [&arquivos](const QString& arquivo) {
        if (!arquivo.isEmpty()) arquivos << arquivo;
    };
    if (tipo == DocumentoPdf::CTe) {
        bool algum = false;
        for (const LinhaPdfCTe& l : grade) algum = algum || l.sel == 1;
        if (!algum)
            throw platform::Error(QStringLiteral(
                "Não foi selecionado nenhum CTe para está operação. Por favor selecione ao menos um CTe"));
        QStringList ids;
        // Ticked rows without a number are skipped, not refused. With ticked items 51 (number 0),
        // 52 and 57, the list becomes 52 and 57 and is bound as "{52,57}". If no ticked row has a
        // number, the list stays empty and the call ends in the "no PDF" error below. The 'f', 0
        // format writes a large id in full digits, not in exponent form.
        for (const LinhaPdfCTe& l : grade)
            if (l.sel == 1 && l.cteNumero > 0) ids << QString::number(l.idItemMultiCTe, 'f', 0);
        if (!ids.isEmpty()) {
            ConfereJuncao();
            banco.prepare(QString::fromUtf8(kPdfsCTe))
                ->stream({{QStringLiteral("IDS"), u'{' + ids.join(u',') + u'}'}}, [&junta](const platform::Result& r) {
                    if (r.rowCount() > 0) junta(GravaLinha(r));
                });
        }
    } else {
        junta(GravaPDFTemporario(banco, idRomaneioMultiCTe, tipo));
    }
    if (arquivos.isEmpty()) throw platform::Error(kNenhumPdf);
    const QString juntado = frame::JuntaPDF(arquivos, QStringLiteral("Merge.pdf"));
    if (juntado.isEmpty()) throw platform::Error(kNenhumPdf);
    // The merged file stays on disk whether or not this succeeds, and a failure names it, so the
    // user can still find it.
    const bool feito = acao == AcaoPdf::Visualizar ? frame::AbreArquivo(juntado) : frame::ImprimeArquivo(juntado);
    if (!feito)
        throw platform::Error((acao == AcaoPdf::Visualizar ? QStringLiteral("Não foi possível abrir o arquivo ")
                                                           : QStringLiteral("Não foi possível imprimir o arquivo "))
                              + juntado);
    return juntado;
}

} // namespace tulva::integrations::tms_console

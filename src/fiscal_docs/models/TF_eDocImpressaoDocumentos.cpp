// "Impressão de Documentos" of the selected CT-e: contracts, declarations, freight letters, fuel orders.
#include "fiscal_docs/models/TF_eDocImpressaoDocumentos.h"

#include "fiscal_docs/models/MotorDocumento.h"
#include "fiscal_docs/models/ParametrosModelo.h"
#include "frame/Arquivos.h"
#include "frame/Biblioteca.h"
#include "frame/ClausulaIn.h"
#include "frame/TDataModule_Library.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

namespace tulva::fiscal_docs::models {

using namespace Qt::StringLiterals;
using platform::Arrange;
using platform::Messages;
using platform::MessageKind;

namespace {

// The data module must exist before a call; these helpers fetch the database again at each use and
// keep no copy of their own.
platform::Database& Base() { return frame::DataModule_Library->Data_Base; }
platform::Connection& Banco() { return Base().connection(); }

// Title handed to the error boxes below, so a failed row is announced under the warning title.
const QString kAdvertencia = platform::MessageTitle(MessageKind::Advertencia);

} // namespace

// The list is read here once, and both buttons work on that copy: rows added or changed after the
// dialog opens are not seen by it.
TF_eDocImpressaoDocumentos::TF_eDocImpressaoDocumentos(QWidget* parent) : TF_Print_Form5(parent)
{
    setObjectName(u"F_eDocImpressaoDocumentos"_s);
    setWindowTitle(u"Impressão de Documentos"_s);
    platform::FormBuilder ui(this, &Base());
    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area tipos = corpo.group(u"gbTipos"_s, u"Documentos"_s, Arrange::Column);
    chkContrato = tipos.check(u"chkContrato"_s, u"Contrato Prestação Serviço"_s);
    chkDeclaracao = tipos.check(u"chkDeclaracao"_s, u"Declaração"_s);
    chkCartaFrete = tipos.check(u"chkCartaFrete"_s, u"Carta Frete"_s);
    chkAbastecimento = tipos.check(u"chkAbastecimento"_s, u"Abastecimento Viagem"_s);
    corpo.stretch();
    resize(360, 220);

    // Every box starts disabled; a kind the rows hold is enabled and ticked.
    Documentos = LeDocumentosCTe(Banco());
    const CaixasDocumentosCTe caixas = CaixasDosDocumentos(Documentos);
    // Pairs each box with the flag for its kind, so one loop sets both states. A kind with no rows
    // ends up disabled and unticked, and therefore reads as not chosen in Executa.
    const std::pair<QCheckBox*, bool> marcas[] = {{chkContrato, caixas.contrato}, {chkDeclaracao, caixas.declaracao},
                                                  {chkCartaFrete, caixas.cartaFrete}, {chkAbastecimento, caixas.abastecimento}};
    for (const auto& [caixa, ha] : marcas) {
        caixa->setEnabled(ha);
        caixa->setChecked(ha);
    }
    Software = DetectaSoftware();
}

TF_eDocImpressaoDocumentos::~TF_eDocImpressaoDocumentos() = default;

void TF_eDocImpressaoDocumentos::B_VisualizaClick(QObject*) { Executa(false); }
void TF_eDocImpressaoDocumentos::B_ImprimeClick(QObject*) { Executa(true); }

// Runs the chosen kinds in a fixed order: checks, then model documents, then freight letters and
// fuel orders. False shows and true prints; the two modes differ in what happens to the office
// copies afterwards.
void TF_eDocImpressaoDocumentos::Executa(bool imprimir)
{
    // The boxes are read before production starts, so the whole run follows one choice.
    const bool contrato = chkContrato->isChecked(), declaracao = chkDeclaracao->isChecked();
    const bool cartaFrete = chkCartaFrete->isChecked(), abastecimento = chkAbastecimento->isChecked();
    if (!contrato && !declaracao && !cartaFrete && !abastecimento) {
        Messages::advertencia(u"É Necessário Informar um Tipo de Documento!"_s);
        return;
    }
    // Every CT-e of the list, whatever the boxes, before anything prints.
    if (const auto recusa = RecusaSituacaoDocumentosCTe(Documentos)) {
        // One refused CT-e stops the whole run, even when its own kind is not ticked. Nothing has
        // been deleted or produced at this point, so the last run's documents stay.
        Messages::advertencia(*recusa);
        return;
    }
    if (contrato || declaracao) {
        cont = 0;
        FechaOffice();   // one office run for every row: the last run's documents go first
        // Emptied at the start of a run so that a model edited since the last click is read again;
        // within the run each model is read once and reused.
        modelos_.clear();
        consultas_.clear();
        for (const DocumentoCTe& d : DocumentosDeModelo(Documentos, contrato, declaracao)) {
            // The model's queries read the current CT-e from key 17.
            frame::LimpaClausulaIn(Banco(), 17);
            // The key is cleared and refilled for each row, so it holds a single CT-e. Without the
            // clearing, the second document would also gather the first one's data.
            frame::GravaClausulaIn(Banco(), 17, d.idCte);
            // Raised before production, so a row that fails is counted as well.
            ++cont;
            try {
                // A row's reads in a unit of their own: a failing query leaves the connection
                // (and a caller's transaction) usable for the next rows.
                platform::Transaction linha(Banco());
                // "R" marks a page report; all other types go through the office merge.
                if (d.tipoDocumento == u"R") ProduzRelatorio(d, imprimir);
                else ProduzOffice(d, imprimir);
                // Also reached when ProduzOffice has told its own failure and returned, since that
                // method undoes its reads in an inner transaction.
                linha.commit();
            } catch (const std::runtime_error& e) {
                // A row's model that fails is told; the next row goes on.
                Messages::erro(QString::fromUtf8(e.what()), kAdvertencia);
            }
        }
        // Opening waits until the loop has ended, so the user gets the documents together after
        // all rows have been merged.
        if (!imprimir)
            for (const QString& documento : std::as_const(DocOpenOffice)) frame::AbreArquivo(documento);
        else
            FechaOffice();
    }
    // Both routines are supplied from outside after construction; an empty one is skipped, because
    // calling an empty std::function throws.
    if (cartaFrete && imprimeCartaFrete) imprimeCartaFrete(imprimir);
    if (abastecimento && previewAbastecimentoViagem) previewAbastecimentoViagem(imprimir);
    Messages::aviso(u"Processo Concluído!"_s);
}

// Makes one merged copy in the user's private folder. When showing, its path joins DocOpenOffice
// for Executa to open; when printing, it is sent off and deleted here. Failures of the merge are
// told here and do not reach Executa's catch.
void TF_eDocImpressaoDocumentos::ProduzOffice(const DocumentoCTe& d, bool imprimir)
{
    if (Software == u"NENHUM") {
        Messages::erro(u"Não existe nenhum Software necessário para visualizar o documento!\n"
                       u"Verifique a instalação do Microsoft Office ou OpenOffice"_s, kAdvertencia);
        return;
    }
    const std::optional<ModeloDocumento> modelo = modeloDe(d.idModelo);
    if (!modelo) {
        Messages::erro(u"Problemas ao buscar o modelo. Verifique o cadastro de modelos!"_s, kAdvertencia);
        return;
    }
    const QString pasta = frame::PastaPrivadaUsuario();
    QString documento, arquivo;
    try {
        platform::Transaction leitura(Banco());   // a failed query rolls back to here, not further
        const QList<ConsultaModelo> consultas = consultasDe(d.idModelo);
        // The suffix comes without its dot, which is added back: "carta.odt" gives "odt" and then
        // ".odt". A name with no extension passes an empty string instead of a lone dot.
        const QString sufixo = QFileInfo(d.arquivoModelo).suffix();
        arquivo = frame::GravaDocumentoPrivado(NomeArquivoDocumentoCTe(d.arquivoModelo, d.idCte), modelo->modelo,
                                               sufixo.isEmpty() ? QString() : u"."_s + sufixo);
        documento = MesclaDocumentoCTe(this, Base(), d.idModelo, consultas, arquivo);
        leitura.commit();
    } catch (const std::runtime_error& e) {
        if (!arquivo.isEmpty()) QFile::remove(arquivo);   // no half-made document is left
        // One row's failure is told and the run goes on with the next row.
        Messages::advertencia(u"Não foi possível acessar o modelo do OpenOffice.\n"
                              u"Verifique se existe layout do modelo cadastrado ou se o mesmo não está sendo visualizado!\n\n"_s
                              + QString::fromUtf8(e.what()));
        return;
    }
    // An empty path means there is no document to show or print, and it is passed over without a
    // message.
    if (documento.isEmpty()) return;
    if (!imprimir) {
        DocOpenOffice << documento;
        return;
    }
    // The current printer, one copy, no print dialog.
    const QStringList falhas = ImprimeDocumentos({documento}, platform::PrinterChoice{}, pasta, LimiteFilaImpressao());
    // The copy goes whether or not printing reported failures; those are told next, one per line.
    QFile::remove(documento);
    if (!falhas.isEmpty()) Messages::advertencia(falhas.join(u'\n'));
}

// Builds data sources for the model's queries, then the report that reads them. Unlike
// ProduzOffice it catches nothing: an exception goes to the row's catch in Executa, which tells it
// and moves on.
void TF_eDocImpressaoDocumentos::ProduzRelatorio(const DocumentoCTe& d, bool imprimir)
{
    const std::optional<ModeloDocumento> modelo = modeloDe(d.idModelo);
    if (!modelo) {
        Messages::erro(u"Problemas ao buscar o modelo. Verifique o cadastro de modelos!"_s, kAdvertencia);
        return;
    }
    const QList<ConsultaModelo> consultas = consultasDe(d.idModelo);
    // Clears sources that may still hang on this dialog from an earlier row with the same model,
    // before new ones are made.
    LiberaFontesDados(this, consultas);
    // No database work: a failed query may have aborted the transaction.
    const auto libera = qScopeGuard([&] { LiberaFontesDados(this, consultas); });
    // The guard above is already armed, so sources created before a failure halfway through are
    // released too.
    CriaFontesDados(this, Base(), d.idModelo, consultas, true);
    // Declared after the guard on purpose: locals die in reverse order, so the report is gone
    // before its data sources are freed.
    std::unique_ptr<platform::Report> relatorio = RelatorioDoModelo(this, *modelo);
    if (imprimir) relatorio->print(platform::PrinterChoice{});
    else relatorio->preview();
}

// A model that was not found is cached as an empty optional, so ten CT-e of a missing model cost
// one lookup, though each is still told.
std::optional<ModeloDocumento> TF_eDocImpressaoDocumentos::modeloDe(qint64 idModelo)
{
    if (const auto lido = modelos_.constFind(idModelo); lido != modelos_.cend()) return *lido;
    const std::optional<ModeloDocumento> modelo = LeModelo(Banco(), idModelo);
    modelos_.insert(idModelo, modelo);
    return modelo;
}

// An empty list is cached like a full one. If the read throws, nothing is stored and the next CT-e
// of that model reads again.
QList<ConsultaModelo> TF_eDocImpressaoDocumentos::consultasDe(qint64 idModelo)
{
    if (const auto lidas = consultas_.constFind(idModelo); lidas != consultas_.cend()) return *lidas;
    const QList<ConsultaModelo> consultas = ConsultasDados(Banco(), idModelo);
    consultas_.insert(idModelo, consultas);
    return consultas;
}

// Deletes the files from disk and forgets their paths, so a path is not opened or deleted again by
// a later run.
void TF_eDocImpressaoDocumentos::FechaOffice()
{
    for (const QString& d : std::as_const(DocOpenOffice)) QFile::remove(d);
    DocOpenOffice.clear();
}

} // namespace tulva::fiscal_docs::models

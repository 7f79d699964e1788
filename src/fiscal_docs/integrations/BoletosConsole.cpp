/*
 * Issues the boletos of the notes on the console's visible tab, through the web service or the
 * boleto form. Selections travel between steps as numbers in tulva.clausula_in: romaneios under
 * key 13, notes under 7 and 9, titles under 10 and 12. The statements read those keys, so a key
 * must be written before the query that depends on it opens. abreBoletos fills
 * Q_ParametrosPlugBoleto, whose first row decides the remittance type, and that type picks
 * enviarBoletos or gerarBoletos. InstalaBoletos hangs these steps on the console and on the
 * Documents run.
 */
#include "fiscal_docs/integrations/BoletosConsole.h"

#include "boleto_issuing/ConsultaBoleto.h"
#include "boleto_issuing/NossoNumero.h"
#include "boleto_web/BoletosPlugBoleto.h"
#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/outputs/ExecucaoDocumentos.h"
#include "frame/Biblioteca.h"
#include "frame/ClausulaIn.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Query.h"

#include <QApplication>
#include <QDate>
#include <QScopeGuard>
#include <QTabWidget>
#include <QThread>

namespace tulva::fiscal_docs::integrations {

using console::kVerde;
using console::kVermelho;

namespace {

// The notes of the romaneios of key 13, a romaneio's master load's included; a note reaches its
// romaneio through its order (the shipment's order when it was shipped on another's account).
const char* const kSqlNotasPlugBoleto = R"(
    SELECT DISTINCT ns.id_nota_fiscal, ns.sequencial_nota_saida
      FROM tulva_mat.nota_saida ns
      LEFT JOIN tulva_ven.embarque_conta_ordem eco ON eco.sequencial_nota_saida = ns.sequencial_nota_saida
      JOIN tulva_ven.item_romaneio ir ON ir.sequencial_pedido = coalesce(eco.sequencial_pedido, ns.sequencial_pedido)
      JOIN tulva_ven.romaneio r ON r.sequencial_romaneio = ir.sequencial_romaneio
     WHERE r.sequencial_romaneio IN (SELECT numero FROM tulva.clausula_in WHERE chave = 13)
        OR r.sequencial_romaneio_mestre IN (SELECT numero FROM tulva.clausula_in WHERE chave = 13)
     ORDER BY ns.sequencial_nota_saida)";

// The receivable titles of the NF-e: those its outgoing note's relation rows name, and those of
// its order that name no note.
const char* const kSqlNotaSaidaPlugBoleto = R"(
    SELECT DISTINCT rt.sequencial_titulo_receber
      FROM tulva_mat.nota_saida ns
      JOIN tulva_fin.relacionamento_titulo_receber rt
        ON rt.sequencial_nota_saida = ns.sequencial_nota_saida
        OR (rt.sequencial_nota_saida IS NULL AND rt.sequencial_pedido = ns.sequencial_pedido)
     WHERE ns.id_nota_fiscal = :ID_NOTA_FISCAL
     ORDER BY rt.sequencial_titulo_receber)";

// Reads the titles of key 12 straight from their table, so id_integracao_plugboleto is the value
// stored when this query opens, not one carried over from the boleto rows opened earlier.
const char* const kSqlSolicitaPlugBoleto = R"(
    SELECT t.sequencial_titulo_receber, t.valor, t.id_integracao_plugboleto
      FROM tulva_fin.titulo_receber t
     WHERE t.sequencial_titulo_receber IN (SELECT numero FROM tulva.clausula_in WHERE chave = 12)
     ORDER BY t.sequencial_titulo_receber)";

// The boleto accounts of the titles of the notes of key 7: the title's correspondent account,
// else its own, else its bank's; with the supplier-pay authorisation that exempts a title. Only
// titles of a collection kind of TIPO "CO" get boletos: a card or wallet title of the same
// selection has no boleto account, and checking it would refuse the others' boletos.
const char* const kSqlHomologacao = R"(
    SELECT DISTINCT t.id_especie_cobranca,
           coalesce(t.seq_conta_correspondente, t.sequencial_conta_corrente, b.sequencial_conta_corrente) AS conta,
           coalesce(t.supplier_codigo_autorizacao, '') AS supplier_codigo_autorizacao,
           concat(cc.numero_conta, '-', cc.digito_conta) AS numero_conta
      FROM tulva_mat.nota_saida ns
      JOIN tulva_fin.relacionamento_titulo_receber rt ON rt.sequencial_nota_saida = ns.sequencial_nota_saida
      JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = rt.sequencial_titulo_receber
      JOIN tulva_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca AND ec.tipo = 'CO'
      LEFT JOIN tulva_fin.banco b ON b.codigo_banco = t.codigo_banco
      LEFT JOIN tulva_fin.conta_corrente cc
             ON cc.sequencial_conta_corrente = coalesce(t.seq_conta_correspondente, t.sequencial_conta_corrente,
                                                        b.sequencial_conta_corrente)
     WHERE ns.id_nota_fiscal IN (SELECT numero FROM tulva.clausula_in WHERE chave = 7)
     ORDER BY 1, 2, 3)";

// The boleto rows are ordered by note and title; the outer statement of the web text is "q".
const char* const kOrdemPlugBoleto = " ORDER BY q.nota_saida, q.sequencial_titulo_receber ";

// Collects one column by row index instead of stepping the query with next(). Nulls are dropped
// but duplicates stay: rows 5, null, 5 give 5, 5. A query without rows gives an empty list.
QVariantList coluna(platform::Query& q, const QString& nome)
{
    QVariantList valores;
    const platform::Field& f = q.field(nome);
    for (int linha = 0; linha < q.recordCount(); ++linha)
        if (!q.valueAt(linha, f).isNull()) valores << q.valueAt(linha, f);
    return valores;
}

// Clears the key before writing, so that it holds this selection alone. Without the clearing,
// numbers of an earlier selection would still match in the IN subqueries. An empty list goes
// through the same way and leaves nothing old behind.
void reescreve(platform::Connection& banco, int chave, const QVariantList& valores)
{
    frame::LimpaClausulaIn(banco, chave);
    frame::GravaClausulaInNumeros(banco, chave, valores);
}

// Closes first so that the statement runs again and picks up rows and selection keys changed since
// the last opening.
void reabre(platform::Query& q)
{
    q.close();
    q.open();
}

// Whether the tab is on the console's page control and shown.
bool abaVisivel(const console::TF_eDoc& janela, QWidget* aba)
{
    // A missing page control or tab counts as not visible. A tab that is not on the control gets
    // index -1 from indexOf, for which isTabVisible answers false.
    return janela.PageControl && aba && janela.PageControl->isTabVisible(janela.PageControl->indexOf(aba));
}

} // namespace

bool GerenciadorDocumentosConsole::Exibido() const { return janela_.isVisible(); }

bool GerenciadorDocumentosConsole::AbaNFeVisivel() const { return abaVisivel(janela_, janela_.TabSheetNFe); }

bool GerenciadorDocumentosConsole::AbaNFSeVisivel() const { return abaVisivel(janela_, janela_.TabSheetNFSe); }

void GerenciadorDocumentosConsole::exibirLog(const QString& texto, const QColor& cor) const { janela_.exibirLog(texto, cor); }

// The connection comes from the global library data module, which must therefore exist before this
// object is built. The console is kept by reference and has to outlive it.
BoletosConsole::BoletosConsole(console::TF_eDoc& janela)
    : janela_(janela), banco_(frame::DataModule_Library->Data_Base.connection()), gerenciador_(janela)
{
    platform::Database& base = frame::DataModule_Library->Data_Base;
    auto consulta = [&base](const char* nome, const QString& sql) {
        auto* q = new platform::Query(base);
        q->setObjectName(QString::fromLatin1(nome));
        q->setSql(sql);
        return q;
    };
    // Only the titles of collection kind TIPO "CO"; both selection blocks stay in the text.
    FSQLPlugBoleto = boleto_issuing::SqlBoletoPlugBoleto(true, QString());
    Q_ParametrosPlugBoleto = consulta("Q_ParametrosPlugBoleto", FSQLPlugBoleto);
    Q_NotasPlugBoleto = consulta("Q_NotasPlugBoleto", QString::fromUtf8(kSqlNotasPlugBoleto));
    Q_NotaSaidaPlugBoleto = consulta("Q_NotaSaidaPlugBoleto", QString::fromUtf8(kSqlNotaSaidaPlugBoleto));
    Q_SolicitaPlugBoleto = consulta("Q_SolicitaPlugBoleto", QString::fromUtf8(kSqlSolicitaPlugBoleto));
    Q_Obs_Bancos = consulta("Q_Obs_Bancos", boleto_issuing::SqlObservacaoBanco());
    Q_Documentos_Financeiros = consulta("Q_Documentos_Financeiros", outputs::SqlDocumentosFinanceiros());
    // Runs at each opening of Q_Obs_Bancos and binds the bank and account of the row where
    // Q_ParametrosPlugBoleto stands at that moment. The boleto rows must be open and positioned
    // first, and moving to another row takes effect only when Q_Obs_Bancos is opened again.
    Q_Obs_Bancos->beforeOpen = [this](platform::Dataset&) {
        Q_Obs_Bancos->bind(QStringLiteral("BANCO"), Q_ParametrosPlugBoleto->field(QStringLiteral("CODIGO_BANCO")).value());
        Q_Obs_Bancos->bind(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"),
                           Q_ParametrosPlugBoleto->field(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).value());
    };
}

BoletosConsole::~BoletosConsole()
{
    // The constructor allocates these six with new and keeps them as raw pointers; a query added
    // there needs its place in this list too.
    for (platform::Query* q : {Q_ParametrosPlugBoleto, Q_NotasPlugBoleto, Q_NotaSaidaPlugBoleto, Q_SolicitaPlugBoleto, Q_Obs_Bancos,
                               Q_Documentos_Financeiros})
        delete q;
}

// Turns the console's open romaneios into the notes that abreBoletos then writes under key 9.
// Without an open Q_Romaneio key 13 is left empty, and the notes query finds nothing.
void BoletosConsole::abreNotasPlugBoleto()
{
    Q_NotasPlugBoleto->close();
    QVariantList romaneios;
    if (janela_.Q_Romaneio && janela_.Q_Romaneio->active()) {
        // The same romaneio can stand on several rows, so each number is kept once: 41, 41, 57
        // becomes 41, 57.
        for (const QVariant& r : coluna(*janela_.Q_Romaneio, QStringLiteral("SEQUENCIAL_ROMANEIO")))
            if (!romaneios.contains(r)) romaneios << r;
    }
    reescreve(banco_, 13, romaneios);
    Q_NotasPlugBoleto->open();
}

// Works on the current row of Q_NFe alone, unlike the romaneio variant, which takes all rows of
// its query.
void BoletosConsole::abreNotaSaidaPlugBoleto()
{
    Q_NotaSaidaPlugBoleto->close();
    QVariant nota;
    if (janela_.Q_NFe && janela_.Q_NFe->active() && !janela_.Q_NFe->isEmpty())
        nota = janela_.Q_NFe->field(QStringLiteral("ID_NOTA_FISCAL")).value();
    // Bound even when there is no current note: nota is then an empty QVariant, which replaces the
    // note left in the parameter by an earlier call.
    Q_NotaSaidaPlugBoleto->bind(QStringLiteral("ID_NOTA_FISCAL"), nota);
    Q_NotaSaidaPlugBoleto->open();
}

void BoletosConsole::abreSolicitaPlugBoleto()
{
    Q_SolicitaPlugBoleto->close();
    // The titles come from the boleto rows, so those must still be open here. If they are closed,
    // key 12 is emptied instead of keeping an older list.
    reescreve(banco_, 12, Q_ParametrosPlugBoleto->active() ? coluna(*Q_ParametrosPlugBoleto, QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))
                                                           : QVariantList{});
    Q_SolicitaPlugBoleto->open();
}

void BoletosConsole::abreBoletos()
{
    // The rows' text always starts from the stored one, so that reading them again never stacks
    // a second ordering on the first.
    const bool romaneio = abaVisivel(janela_, janela_.TabSheetRomaneio);
    // The romaneio tab selects by note and everything else by title. The key written in each
    // branch has to agree with the criterion passed to AbreConsultaBoleto below: notes with key 9,
    // titles with key 10.
    if (romaneio) {
        abreNotasPlugBoleto();
        reescreve(banco_, 9, coluna(*Q_NotasPlugBoleto, QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
    } else {
        abreNotaSaidaPlugBoleto();
        reescreve(banco_, 10, coluna(*Q_NotaSaidaPlugBoleto, QStringLiteral("SEQUENCIAL_TITULO_RECEBER")));
    }
    boleto_issuing::AbreConsultaBoleto(*Q_ParametrosPlugBoleto, FSQLPlugBoleto,
                                       {romaneio ? boleto_issuing::CriterioNotas() : boleto_issuing::CriterioTitulos()}, 0,
                                       QDate::currentDate(), QString::fromLatin1(kOrdemPlugBoleto));
}

// Has side effects beyond the answer: it reopens the boleto rows and rewrites keys 9 and 13, or
// key 10. A caller that needs its own numbers under those keys must write them after this call.
QString BoletosConsole::tipoRemessaConta()
{
    abreBoletos();
    return tipoRemessaLida();
}

QString BoletosConsole::tipoRemessaLida()
{
    if (Q_ParametrosPlugBoleto->isEmpty()) return QStringLiteral("TM");
    // One account answers for the whole selection. With rows on accounts 12 and 30, in that order,
    // only the type of account 12 is read. The query is left on its first row.
    Q_ParametrosPlugBoleto->first();
    const QVariant conta = Q_ParametrosPlugBoleto->field(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).value();
    if (conta.isNull()) return QStringLiteral("TM");
    // Trimmed because the callers compare for equality: "PM " with a trailing blank would
    // otherwise match no branch.
    const QString tipo = boleto_web::TipoRemessaConta(banco_, conta.toLongLong()).trimmed();
    return tipo.isEmpty() ? QStringLiteral("TM") : tipo;
}

// Errors raised while reading the notes or in the web service path go on to the caller; only
// gerarBoletos catches its own.
void BoletosConsole::processarBoletosNFe(platform::Query& notas)
{
    reabre(notas);
    // The boleto rows are read once here and the step below works on them.
    abreBoletos();
    const QString tipo = tipoRemessaLida();
    if (tipo == u"PM" || tipo == u"PA") {
        // true tells enviarBoletos that the rows opened above are still valid, which spares it a
        // second reading.
        enviarBoletos(true);
        return;
    }
    if (tipo != u"TM") return;
    notas.first();
    // findField may give no field when the query lacks this column, hence the pointer test. The
    // first row speaks for all notes: if it has a line, the whole run is opReenviar, even when
    // later rows have none.
    const platform::Field* linha = notas.findField(QStringLiteral("LINHA_DIGITAVEL"));
    const bool temLinha = !notas.isEmpty() && linha && !linha->asString().trimmed().isEmpty();
    gerarBoletos(notas, temLinha ? boleto_issuing::opReenviar : boleto_issuing::opEnviar, tipo);
}

// Passes no type, so gerarBoletos reads it itself and reopens the boleto rows on the way.
void BoletosConsole::gerarBoletosNFe(platform::Query& notas, boleto_issuing::TOperacaoBoleto operacao)
{
    gerarBoletos(notas, operacao, std::nullopt);
}

void BoletosConsole::gerarBoletos(platform::Query& notas, boleto_issuing::TOperacaoBoleto operacao, const std::optional<QString>& tipoLido)
{
    // Declared before the try block so that it runs on every way out, early returns included. The
    // inner catch is needed because an exception leaving a scope guard would end the program.
    const auto limpa = qScopeGuard([this] {
        try {
            frame::LimpaClausulaIn(banco_, 7);
            frame::LimpaClausulaIn(banco_, 9);
        } catch (...) {
            // a broken connection: the error that broke it is already in the log
        }
    });
    try {
        // The remittance type first (unless the caller read it): on the romaneio tab its reading
        // rewrites key 9 with every note of the romaneios, which must not stand in for the
        // authorised notes chosen below.
        const QString tipo = tipoLido ? *tipoLido : tipoRemessaConta();

        QVariantList autorizadas;
        const platform::Field& id = notas.field(QStringLiteral("ID_NOTA_FISCAL"));
        const platform::Field& situacao = notas.field(QStringLiteral("SITUACAO"));
        // Keeps the notes whose SITUACAO begins with "A". Rows 10/A, 11/D, 12/A leave 10 and 12
        // for key 7.
        for (int linha = 0; linha < notas.recordCount(); ++linha)
            if (notas.valueAt(linha, situacao).toString().startsWith(u'A')) autorizadas << notas.valueAt(linha, id);
        // Must precede verificarHomologacaoBoletos, whose statement takes its notes from key 7.
        reescreve(banco_, 7, autorizadas);

        reabre(*Q_Documentos_Financeiros);
        QVariantList boletos;
        const platform::Field& duplicata = Q_Documentos_Financeiros->field(QStringLiteral("DUPLICATA"));
        const platform::Field& nota = Q_Documentos_Financeiros->field(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
        // Rows with DUPLICATA "S" are left out; what remains replaces whatever the type reading
        // put under key 9.
        for (int linha = 0; linha < Q_Documentos_Financeiros->recordCount(); ++linha)
            if (Q_Documentos_Financeiros->valueAt(linha, duplicata).toString() != u"S")
                boletos << Q_Documentos_Financeiros->valueAt(linha, nota);
        reescreve(banco_, 9, boletos);

        // The non-empty list also guarantees that Q_Documentos_Financeiros has a row, on which the
        // company code below relies.
        if (tipo != u"TM" || boletos.isEmpty()) return;
        boleto_issuing::TF_eDocImpressaoBoleto form;
        Q_Documentos_Financeiros->first();
        form.Empresa = Q_Documentos_Financeiros->field(QStringLiteral("CODIGO_EMPRESA")).asFloat();
        form.SetEnviaBoletoApenasSeNaoExistir(1);
        // The form receives a plain pointer. It is a local of this block while gerenciador_ is a
        // member, so the pointer stays valid for the form's whole life.
        form.GerenciadorDocumentosAtivo = &gerenciador_;
        janela_.exibirLog({});
        if (verificarHomologacaoBoletos()) {
            janela_.exibirLog(QStringLiteral("Iniciando geração e envio dos Boletos..."));
            if (form.GerenciarGeracaoBoleto(operacao, true, false))
                janela_.exibirLog(QStringLiteral("Geração dos Boletos Concluída..."), kVerde);
            else
                janela_.exibirLog(QStringLiteral("Falha no Envio dos Boletos!"), kVermelho);
        }
    } catch (const platform::Abort&) {
        // a refusal of the boleto form, already shown to the user
    } catch (const std::exception& e) {
        janela_.exibirLog(frame::MensagemErro(platform::MensagemDe(e)), kVermelho);
    }
}

// Reads its notes from key 7, which the caller has to fill beforehand. It stops at the first
// account refused, so later accounts are not checked in that call.
bool BoletosConsole::verificarHomologacaoBoletos()
{
    const platform::Result contas = banco_.exec(QString::fromUtf8(kSqlHomologacao));
    // No row means no title to issue, which is a refusal, whereas rows that are all exempt reach
    // the end and give true.
    if (contas.rowCount() == 0) return false;
    for (int i = 0; i < contas.rowCount(); ++i) {
        // An authorisation exempts its own row only. With row 1 authorised, row 2 homologated and
        // row 3 not, the answer is still false.
        if (!contas.value(i, QStringLiteral("supplier_codigo_autorizacao")).toString().trimmed().isEmpty()) continue;
        if (!frame::VerificaHomologacaoBoleto(banco_, contas.value(i, QStringLiteral("numero_conta")).toString(), true,
                                              contas.value(i, QStringLiteral("id_especie_cobranca")).toDouble(),
                                              contas.value(i, QStringLiteral("conta")).toDouble()))
            return false;
    }
    return true;
}

// The key arrives as a double and is cast to qint64 for the message, because QString::number on a
// double would show 1234567 as 1.23457e+06.
void BoletosConsole::gerarNossoNumero(double sequencialTitulo)
{
    try {
        boleto_issuing::GeraNossoNumeroTitulo(banco_, sequencialTitulo);
    } catch (const platform::Abort&) {
        // An Abort leaves this method and so ends the loop in enviarBoletos, while other
        // exceptions become a log line and let the next title have its turn.
        throw;
    } catch (const std::exception& e) {
        // Not dropped: the user sees which title went to the service without a number.
        janela_.exibirLog(QStringLiteral("Falha ao gerar o nosso número do título ") + QString::number(qint64(sequencialTitulo))
                              + QStringLiteral(": ") + frame::MensagemErro(platform::MensagemDe(e)),
                          kVermelho);
    }
}

void BoletosConsole::enviarBoletosPlugBoleto() { enviarBoletos(false); }

void BoletosConsole::enviarBoletos(bool lidos)
{
    // Covers the whole run, the PDF request at the end included, because that step still reads the
    // open boleto rows. Key 7 is not cleared here; it belongs to gerarBoletos.
    const auto fim = qScopeGuard([this] {
        try {
            for (int chave : {9, 10, 12, 13}) frame::LimpaClausulaIn(banco_, chave);
        } catch (...) {
            // a broken connection: the error that broke it reaches the caller
        }
        for (platform::Query* q : {Q_NotasPlugBoleto, Q_NotaSaidaPlugBoleto, Q_ParametrosPlugBoleto, Q_SolicitaPlugBoleto, Q_Obs_Bancos})
            q->close();
    });
    if (!lidos) abreBoletos();
    Q_ParametrosPlugBoleto->first();
    const QString numero = Q_ParametrosPlugBoleto->field(QStringLiteral("NUMERO_TITULO_BANCO")).asString().trimmed();
    // Only the first row is tested, but numbers are then requested for the titles of all rows.
    // With three titles and "." on the first, GeraNossoNumeroTitulo is called three times.
    if (!Q_ParametrosPlugBoleto->isEmpty() && (numero.isEmpty() || numero == u".")) {
        for (const QVariant& titulo : coluna(*Q_ParametrosPlugBoleto, QStringLiteral("SEQUENCIAL_TITULO_RECEBER")))
            gerarNossoNumero(titulo.toDouble());
        // The open rows still show the old numbers, so they are read again before the registration
        // uses them.
        abreBoletos();
    }
    janela_.exibirLog(QStringLiteral("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde..."));
    boleto_web::ClientePlugBoleto cliente = boleto_web::PlugBoletoCriaHTTP();
    {
        // The guard restores the cursor even if the registration throws. The inner block limits
        // the wait cursor to the registration and the short pause after it.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        boleto_web::IncluirBoletosPlugBoleto(cliente, banco_, *Q_ParametrosPlugBoleto, Q_Obs_Bancos, janela_.MemoProgresso);
        // Blocks the calling thread for 150 ms between the registration and the PDF request.
        QThread::msleep(150);
    }
    solicitarBoletosPlugBoleto();
}

// Depends on the boleto rows that enviarBoletos leaves open. Called without them, it finds key 12
// empty and returns before any client is created.
void BoletosConsole::solicitarBoletosPlugBoleto()
{
    abreSolicitaPlugBoleto();
    if (Q_SolicitaPlugBoleto->isEmpty()) return;
    boleto_web::ClientePlugBoleto cliente = boleto_web::PlugBoletoCriaHTTP();
    boleto_web::GerarPDFBoletoPlugBoleto(cliente, banco_, *Q_SolicitaPlugBoleto, QStringLiteral("GESTAO_VENDAS"),
                                         QStringLiteral("E-DOC"), {});
    boleto_web::ImprimirBoletosPlugBoleto(cliente, *Q_SolicitaPlugBoleto, QStringLiteral("Print"), janela_.MemoProgresso);
}

// Each lambda holds a shared_ptr, so the steps survive after the returned one is dropped.
// BoletosConsole refers back to the console without owning it, so no ownership cycle arises.
std::shared_ptr<BoletosConsole> InstalaBoletos(console::TF_eDoc& janela, outputs::PassosDocumentos& documentos)
{
    auto boletos = std::make_shared<BoletosConsole>(janela);
    janela.processarBoletosNFe = [boletos](platform::Query& notas) { boletos->processarBoletosNFe(notas); };
    janela.gerarBoletosNFe = [boletos, &janela] {
        // Q_NFeSelecionada is looked up when the step runs, not at installation, and without it
        // nothing happens.
        if (janela.Q_NFeSelecionada) boletos->gerarBoletosNFe(*janela.Q_NFeSelecionada, boleto_issuing::opReenviar);
    };
    documentos.tipoRemessaConta = [boletos] { return boletos->tipoRemessaConta(); };
    documentos.enviarBoletosPlugBoleto = [boletos] { boletos->enviarBoletosPlugBoleto(); };
    documentos.verificarHomologacaoBoletos = [boletos] { return boletos->verificarHomologacaoBoletos(); };
    // A plain pointer into the object that the lambdas set above keep alive; it must not be used
    // once they and the returned pointer are gone.
    documentos.gerenciador = &boletos->gerenciador();
    return boletos;
}

} // namespace tulva::fiscal_docs::integrations

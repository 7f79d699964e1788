// The outgoing invoicing console.
#include "invoicing/TF_Faturamento.h"
#include "invoicing/ConsoleEDoc.h"

#include "invoicing/RegrasFaturamento.h"
#include "invoicing/SqlImpressaoBoleto.h"
#include "invoicing/TF_Faturamento_Impressao.h"
#include "invoicing/TF_Nota_Faturada.h"

#include "orders/TF_DigitacaoPedido.h"
#include "orders/TF_DigitacaoPedidoDetalhe.h"

#include "boleto_issuing/NossoNumero.h"
#include "boleto_issuing/TF_eDocImpressaoBoleto.h"
#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/cte/InstalaCTe.h"
#include "fiscal_docs/integrations/BoletosConsole.h"
#include "fiscal_docs/integrations/CertificadosInspecao.h"
#include "fiscal_docs/integrations/IntegracoesConsole.h"
#include "fiscal_docs/mdfe/InstalaMDFe.h"
#include "fiscal_docs/nfe/EnvioNFe.h"
#include "fiscal_docs/outputs/InstalaDocumentos.h"
#include "fiscal_docs/printing/ComprovantesEdoc.h"
#include "fiscal_docs/printing/ImpressaoEdoc.h"
#include "integrations/monitoring_console/TF_IntegracaoMonitoramentoViagens.h"
#include "integrations/tms_console/TF_MultiCTe.h"
#include "frame/ClausulaIn.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "frame/RotinaConfigurada.h"
#include "frame/Rotinas.h"
#include "frame/TrechoSQL.h"
#include "platform/Abort.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QDateEdit>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTimer>

namespace tulva::invoicing {

using namespace Qt::StringLiterals;

// Set by the constructor to the newest console. Being a QPointer, it turns null when that form is
// destroyed, so users must test it before each use.
QPointer<TF_Faturamento> F_Faturamento;

namespace {

// The company's romaneios still open, with what the browser and the later roads read of them.
const char* const kSqlRomaneio = R"(
    SELECT r.sequencial_romaneio, r.codigo_empresa, r.data_romaneio, r.frete, coalesce(r.marchant, 0) AS marchant,
           r.distribuir, r.tipo_romaneio, r.placa_veiculo, r.sequencial_romaneio_mestre,
           (SELECT count(*) FROM tulva_ven.item_romaneio ir JOIN tulva_mat.nota_saida ns ON ns.sequencial_pedido = ir.sequencial_pedido
             WHERE ir.sequencial_romaneio = r.sequencial_romaneio) AS quantidade_notas
      FROM tulva_ven.romaneio r
     WHERE r.data_baixa IS NULL AND r.codigo_empresa = :empresa
     ORDER BY r.sequencial_romaneio)";

// Looks the connection up through the data module on each call, so DataModule_Library must exist
// before any method here touches the database.
platform::Connection& banco() { return frame::DataModule_Library->Data_Base.connection(); }

// A list of keys bound as one array parameter.
QVariant Lista(const QList<double>& v)
{
    // One array parameter keeps the SQL text the same whatever the number of keys. In the
    // statements below, = ANY over an empty array matches no row.
    QVariantList l;
    for (double d : v) l << d;
    return platform::arrayLiteral(l);
}

// Reads column 0 alone, so a query whose result goes through here must select its key first. NULLs
// are not filtered out; a query that can yield them has to exclude them itself.
QVariantList Coluna(const platform::Result& r)
{
    QVariantList l;
    for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, 0);
    return l;
}

} // namespace

// Builds the buttons, then the queries, then the grid that reads DS_Romaneio, and connects the
// signals last, when every widget they use exists. No data is loaded here: FormShow does the first
// load and starts the timer.
TF_Faturamento::TF_Faturamento(QWidget* parent) : TF_Single_Form(parent)
{
    using platform::Arrange, platform::at, platform::grow;
    setObjectName(u"F_Faturamento"_s);
    setWindowTitle(u"Faturamento de Saída"_s);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    b_nota_fiscal = AdicionaBotao(u"b_nota_fiscal"_s, u"&Notas Fiscais"_s, {}, B_Sair);
    b_eDoc = AdicionaBotao(u"b_eDoc"_s, u"e-&Doc"_s, {}, B_Sair);
    b_MDFe = AdicionaBotao(u"b_MDFe"_s, u"MDF-&e"_s, {}, B_Sair);
    b_imprime_duplicata = AdicionaBotao(u"b_imprime_duplicata"_s, u"D&uplicata"_s, {}, B_Sair);
    b_imprime_boleto = AdicionaBotao(u"b_imprime_boleto"_s, u"&Boleto"_s, {}, B_Sair);
    b_MultiCTe = AdicionaBotao(u"b_MultiCTe"_s, u"&Multi CTe"_s, {}, B_Sair);
    b_Monitoramento = AdicionaBotao(u"b_Monitoramento"_s, u"Moni&toramento"_s, {}, B_Sair);
    btnEditarPedido = AdicionaBotao(u"btnEditarPedido"_s, u"&Editar Pedido"_s, {}, B_Sair);

    // The :empresa parameter is still unbound at this point; AtualizaLista binds it before each
    // opening.
    Q_Romaneio = ui.query("Q_Romaneio", QString::fromUtf8(kSqlRomaneio));
    DS_Romaneio = ui.source("DS_Romaneio", Q_Romaneio);
    // The base text is kept in a member because it ends inside its WHERE clause: ImprimeBoletos
    // starts from it on each print and appends the note filter and the ORDER BY.
    sql_impressao_boleto = SqlImpressaoBoleto(JuncaoBoleto::PelaRelacao);
    Q_Impressao_Boleto = ui.query("Q_Impressao_Boleto", sql_impressao_boleto);
    // Page setup for the printer object that ImprimeBoletos hands to the bank's routine: 24 lines
    // at six per inch make a form four inches high.
    RDprint.TamanhoQteLinhas = 24;
    RDprint.TamanhoQteColunas = 82;
    RDprint.TamanhoQteLPP = platform::LinesPerInch::Seis;
    RDprint.FonteTamanhoPadrao = platform::Pitch::S12cpp;
    RDprint.UsaGerenciadorImpr = false;

    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area data = corpo.panel("pnlDataFaturamento", Arrange::Row);
    cbDataFaturamento = data.check("cbDataFaturamento", "Data de Faturamento");
    edDataFaturamento = data.date("edDataFaturamento");
    data.stretch();
    DBGrid1 = corpo.grid("DBGrid1", DS_Romaneio, {
        {"SEQUENCIAL_ROMANEIO", "Romaneio", 80, {}, true},
        {"DATA_ROMANEIO", "Data", 90, {}, true},
        {"QUANTIDADE_NOTAS", "Notas", 60, {}, true},
        {"FRETE", "Frete", 90, {}, true},
        {"MARCHANT", "Marchant", 70, {}, true},
        {"DISTRIBUIR", "Distribuir", 70, {}, true},
        {"TIPO_ROMANEIO", "Tipo", 50, {}, true},
        {"PLACA_VEICULO", "Placa", 80, {}, true},
        {"SEQUENCIAL_ROMANEIO_MESTRE", "Mestre", 80, {}, true},
    }, grow());
    // The rows are for choosing, not editing: the marked ones feed RomaneiosSelecionados, while
    // some buttons work on the current row instead.
    DBGrid1->setReadOnly(true);
    DBGrid1->setMultiSelect(true);

    // Refreshes the list once a minute (60 * 1000 ms) after FormShow starts it. The form is its
    // parent and deletes it.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);
    Timer1->setInterval(60 * 1000);
    ui.on(Timer1, &QTimer::timeout, [this] { AtualizaLista(); });
    ui.on(b_nota_fiscal, [this] { b_nota_fiscalClick(); });
    ui.on(b_eDoc, [this] { b_eDocClick(); });
    ui.on(b_MDFe, [this] { b_MDFeClick(); });
    ui.on(b_MultiCTe, [this] { b_MultiCTeClick(); });
    ui.on(b_Monitoramento, [this] { b_MonitoramentoClick(); });
    ui.on(btnEditarPedido, [this] { btnEditarPedidoClick(); });
    ui.on(b_imprime_duplicata, [this] { b_imprime_duplicataClick(); });
    ui.on(b_imprime_boleto, [this] { b_imprime_boletoClick(); });
    F_Faturamento = this;
    resize(900, 560);
}

// Drops the hook before the members and the base class are torn down, so that opening the query
// late cannot call back into a form that is being destroyed.
TF_Faturamento::~TF_Faturamento() { Q_Romaneio->afterOpen = nullptr; }

// The trailing underscore of banco_ keeps the parameter from hiding the banco() function, which
// the call needs for its connection.
bool TF_Faturamento::AcabouFaixaNN(double banco_, double conta) { return boleto_issuing::AcabouFaixaNN(banco(), banco_, conta); }

void TF_Faturamento::FormShow()
{
    // This workstation date is a first value: with the box unchecked, AtualizaLista replaces it at
    // once with the database's date. The timer starts after the first load, so the first tick
    // comes a minute later.
    edDataFaturamento->setDate(QDate::currentDate());
    AtualizaLista();
    Timer1->start();
}

// Reloads the open romaneios and puts the cursor back on the one that was current. It runs on the
// timer and after the actions that may have changed the romaneios or their notes.
void TF_Faturamento::AtualizaLista()
{
    // The key has to be read before close(), while the row is still there. On the first load or an
    // empty list it stays an invalid QVariant and the locate below is skipped.
    const QVariant atual = Q_Romaneio->active() && !Q_Romaneio->isEmpty() ? Q_Romaneio->field(u"SEQUENCIAL_ROMANEIO"_s).value() : QVariant();
    Q_Romaneio->close();
    // The company is asked for at each refresh, so the list follows the current company rather
    // than the one in force when the form opened.
    Q_Romaneio->bind(u"empresa"_s, frame::EmpresaAtual(banco()));
    Q_Romaneio->open();
    // The romaneio may have been closed meanwhile and left the list; the result of locate is not
    // checked, as there is then no row to return to.
    if (atual.isValid()) Q_Romaneio->locate(u"SEQUENCIAL_ROMANEIO"_s, atual);
    // An unchecked box means the date follows the database clock on every refresh; a checked one
    // protects the date the user typed from being overwritten by the timer.
    if (!cbDataFaturamento->isChecked()) edDataFaturamento->setDate(banco().scalar(u"SELECT CAST(sysdate() AS date)"_s).toDate());
}

// Gives the numbers of the marked rows in the order of the dataset, which the query sorts by
// number, not in the order of the clicks: marking 120 and then 98 yields 98, 120. Callers that
// take first() or last() depend on this. The current row is not added when nothing is marked;
// callers that want it add it themselves.
QList<double> TF_Faturamento::RomaneiosSelecionados() const
{
    QList<double> romaneios;
    if (!Q_Romaneio->active()) return romaneios;
    const QList<platform::Bookmark> marcadas = DBGrid1->selectedBookmarks();
    // A set makes the test for each row a hash lookup instead of a scan of the marked list.
    const QSet<platform::Bookmark> escolhidas(marcadas.begin(), marcadas.end());
    const platform::Field& seq = Q_Romaneio->field(u"SEQUENCIAL_ROMANEIO"_s);
    // Rows are read by index, so this loop issues no cursor move and the current romaneio stays
    // current for the callers that read it next.
    for (int i = 0; i < Q_Romaneio->recordCount(); ++i)
        if (escolhidas.contains(Q_Romaneio->bookmarkAt(i))) romaneios << Q_Romaneio->valueAt(i, seq).toDouble();
    return romaneios;
}

// Works on the current row and ignores the marks. The browser is a local object shown modally, so
// it is gone when the method returns.
void TF_Faturamento::b_nota_fiscalClick()
{
    if (!Q_Romaneio->active() || Q_Romaneio->isEmpty()) return;
    TF_Nota_Faturada browser(this);
    browser.FreteRomaneio = Q_Romaneio->field(u"FRETE"_s).value();
    browser.AbreNotas(Q_Romaneio->field(u"SEQUENCIAL_ROMANEIO"_s).asFloat());
    platform::Dialogs::exec(browser);
}

// The chosen romaneios (the current one when none is chosen) and their masters under key 14.
void TF_Faturamento::b_eDocClick()
{
    QList<double> romaneios = RomaneiosSelecionados();
    if (romaneios.isEmpty() && Q_Romaneio->active() && !Q_Romaneio->isEmpty())
        romaneios << Q_Romaneio->field(u"SEQUENCIAL_ROMANEIO"_s).asFloat();
    if (romaneios.isEmpty()) return;
    // UNION removes duplicates, so a master shared by several romaneios, or chosen itself, appears
    // once: 98 and 99 under master 90 give 90, 98, 99. The IS NOT NULL keeps romaneios without a
    // master from adding an empty key.
    const platform::Result chaves = banco().exec(uR"(
        SELECT sequencial_romaneio FROM tulva_ven.romaneio WHERE sequencial_romaneio = ANY(CAST(:romaneios AS numeric[]))
        UNION
        SELECT sequencial_romaneio_mestre FROM tulva_ven.romaneio
         WHERE sequencial_romaneio = ANY(CAST(:romaneios AS numeric[])) AND sequencial_romaneio_mestre IS NOT NULL
        ORDER BY 1)"_s,
                                                 {{u"romaneios"_s, Lista(romaneios)}});
    // The list under a key survives between uses, so it is emptied first; otherwise romaneios of
    // an earlier run would be managed along with the new ones.
    frame::LimpaClausulaIn(banco(), 14);
    frame::GravaClausulaInNumeros(banco(), 14, Coluna(chaves));
    fiscal_docs::console::TF_eDoc edoc(this);
    // The steps and the CT-e part are installed before gerenciarRomaneio runs the console, so that
    // they are in place when it works through the romaneios.
    InstalaPassosConsole(edoc);
    fiscal_docs::cte::InstalaCTe(edoc); // the trip tab's CT-e of a romaneio freighted by CT-e
    // The invoicing date reaches the console only when the user ticked the box. The current row
    // can supply the company for all the chosen romaneios because the list is loaded for a single
    // company.
    if (cbDataFaturamento->isChecked()) {
        edoc.vParametroDataFaturamento = 1;
        edoc.vDataFaturamento = edDataFaturamento->date().toString(u"dd/MM/yyyy"_s);
        edoc.vCodigoEmpresa = Q_Romaneio->field(u"CODIGO_EMPRESA"_s).asFloat();
    }
    edoc.gerenciarRomaneio();
    AtualizaLista();
}

// The closed manifests that carry a note of the chosen romaneios under key 16, managed on the
// e-Doc console's MDF-e tab.
void TF_Faturamento::b_MDFeClick()
{
    // Unlike b_eDocClick, an empty choice does not return early: it finds no manifests, key 16 is
    // left empty and the console still opens.
    QList<double> romaneios = RomaneiosSelecionados();
    if (romaneios.isEmpty() && Q_Romaneio->active() && !Q_Romaneio->isEmpty())
        romaneios << Q_Romaneio->field(u"SEQUENCIAL_ROMANEIO"_s).asFloat();
    // DISTINCT is needed because a manifest carrying several of these notes would otherwise come
    // once per note.
    const platform::Result manifestos = banco().exec(uR"(
        SELECT DISTINCT md.id_mdfe
          FROM tulva_ven.item_romaneio ir
          JOIN tulva_mat.nota_saida ns ON ns.sequencial_pedido = ir.sequencial_pedido
          JOIN tulva_fis.mdfe_documento md ON md.id_nota_fiscal = ns.id_nota_fiscal
         WHERE ir.sequencial_romaneio = ANY(CAST(:romaneios AS numeric[]))
         ORDER BY 1)"_s,
                                                     {{u"romaneios"_s, Lista(romaneios)}});
    // Clearing before writing also matters when no manifest is found, as manifests of an earlier
    // run would otherwise remain under the key.
    frame::LimpaClausulaIn(banco(), 16);
    frame::GravaClausulaInNumeros(banco(), 16, Coluna(manifestos));
    fiscal_docs::console::TF_eDoc edoc(this);
    fiscal_docs::mdfe::InstalaMDFe(edoc); // the MDF-e tab's buttons
    fiscal_docs::printing::InstalaImpressao(edoc); // "Imprime" and "Preview"
    edoc.gerenciarMDFe();
    AtualizaLista();
}

void TF_Faturamento::b_MultiCTeClick()
{
    // The number of marked rows decides, with no fallback to the current row. RecusaMultiCTe
    // returns a message when the action is refused, and the abort then ends the click before the
    // window is built.
    if (const auto recusa = RecusaMultiCTe(int(RomaneiosSelecionados().size()))) {
        platform::Messages::advertencia(*recusa);
        platform::abortSilently();
    }
    // The transport-management console for the one romaneio, modally; nothing is read back.
    integrations::tms_console::TF_MultiCTe janela(banco(), this);
    // first() needs a non-empty list, so the check above has to refuse zero marked rows.
    janela.SequencialRomaneio = RomaneiosSelecionados().first();
    platform::Dialogs::exec(janela);
}

void TF_Faturamento::b_MonitoramentoClick()
{
    const QList<double> romaneios = RomaneiosSelecionados();
    // Counts the chosen romaneios that have a note whose situacao is not 'A', leaving out type
    // 'I'. DISTINCT makes a romaneio with three such notes count once. The coalesce keeps
    // romaneios without a type, since comparing NULL with 'I' would drop them. With nothing marked
    // the query is skipped and the count is 0.
    const int pendentes = romaneios.isEmpty() ? 0 : banco().scalar(uR"(
        SELECT count(DISTINCT r.sequencial_romaneio)
          FROM tulva_ven.romaneio r
          JOIN tulva_ven.item_romaneio ir ON ir.sequencial_romaneio = r.sequencial_romaneio
          JOIN tulva_mat.nota_saida ns ON ns.sequencial_pedido = ir.sequencial_pedido
          JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal
         WHERE r.sequencial_romaneio = ANY(CAST(:romaneios AS numeric[]))
           AND coalesce(r.tipo_romaneio, ' ') <> 'I' AND nf.situacao <> 'A')"_s,
                                                                     {{u"romaneios"_s, Lista(romaneios)}}).toInt();
    // Both counts go to the rule, which must also refuse an empty choice because last() is called
    // further down.
    if (const auto recusa = RecusaMonitoramento(int(romaneios.size()), pendentes)) {
        platform::Messages::advertencia(*recusa);
        platform::abortSilently();
    }
    // The window for the last chosen romaneio, by the company's integration layout: "T" puts a
    // waiting romaneio back to not sent first; "X" opens it as the invoicing console's form, with
    // "Resolve" hidden and "Cancela" in its place.
    const double empresa = frame::EmpresaAtual(banco()).toDouble();
    const QString layout = banco().scalar(u"SELECT layout_integracao FROM tulva_ven.parametros WHERE codigo_empresa = :e"_s,
                                          {{u"e"_s, empresa}}).toString();
    // Affects the last chosen romaneio alone, the one with the highest number, and runs before the
    // window opens so that the window finds it already reset.
    if (layout == u"T") ReiniciaMonitoramento(banco(), romaneios.last());
    {
        // The braces end the window's life before the list is reloaded.
        integrations::monitoring_console::TF_IntegracaoMonitoramentoViagens janela(banco());
        janela.vCodigoEmpresa = empresa;
        janela.vSequencialRomaneio = romaneios.last();
        if (layout == u"X") {
            janela.vForm = u"Faturamento"_s;
            janela.OcultaResolve();
        }
        platform::Dialogs::exec(janela);
    }
    AtualizaLista();
}

void TF_Faturamento::btnEditarPedidoClick()
{
    // The order of the current romaneio (its first by number), which the order list carries
    // hidden, filtered to it alone, for the order detail to edit.
    if (!Q_Romaneio->active() || Q_Romaneio->isEmpty()) return;
    // Sorting by numero_pedido and then by the key makes the choice repeatable when two orders
    // share a number. The issue date is cut to a day because the order list is filtered by day
    // below.
    const platform::Result pedido = banco().exec(uR"(
        SELECT p.sequencial_pedido, p.codigo_empresa, CAST(p.data_emissao AS date)
          FROM tulva_ven.item_romaneio ir JOIN tulva_ven.pedido p ON p.sequencial_pedido = ir.sequencial_pedido
         WHERE ir.sequencial_romaneio = :romaneio
         ORDER BY p.numero_pedido, p.sequencial_pedido
         LIMIT 1)"_s,
                                                 {{u"romaneio"_s, Q_Romaneio->field(u"SEQUENCIAL_ROMANEIO"_s).value()}});
    // A romaneio without orders ends the click without a message.
    if (pedido.rowCount() == 0) return;
    {
        // lista is declared before detalhe, which refers to it and has it as parent, so detalhe is
        // destroyed first. Both are gone before the romaneio list is reloaded.
        orders::TF_DigitacaoPedido lista(this);
        lista.origem = u"CA"_s;
        // The table is closed while its statement and parameters change, and opened again once the
        // last parameter is bound.
        lista.MainTable->close();
        // The emission day compares by its date: an order stored with its hour is found too.
        frame::SubstituiSQL(*lista.MainTable, "/*FILTRO_DATA*/", " AND CAST(PEDIDO.DATA_EMISSAO AS date) = CAST(:DATA AS date) ");
        // Each marker comment in the list's SQL gives way to a condition with its own parameter,
        // so :DATA and :SEQUENCIAL_PEDIDO must both be bound before open().
        frame::SubstituiSQL(*lista.MainTable, "/*FILTRO_PEDIDO*/", " AND PEDIDO.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO ");
        // The statement's remaining parameters get 0 so that none is left unbound.
        for (const QString& zero : {u"SOMENTE_AGUARDANDO_LIBERACAO"_s, u"REGIAO_VENDA"_s, u"CODIGO_EQUIPE_VENDA"_s, u"CONSULTA"_s})
            lista.MainTable->bind(zero, 0.0);
        lista.MainTable->bind(u"CODIGO_EMPRESA"_s, pedido.value(0, 1));
        lista.MainTable->bind(u"SEQUENCIAL_PEDIDO"_s, pedido.value(0, 0));
        lista.MainTable->bind(u"DATA"_s, pedido.value(0, 2));
        lista.MainTable->open();
        // The list's own conditions may still exclude the order; the detail needs a current row,
        // so the method ends here without refreshing.
        if (lista.MainTable->isEmpty()) return;
        orders::TF_DigitacaoPedidoDetalhe detalhe(lista, &lista);
        // The flag is set before AlteraRegistro, which takes the row to edit from the list's
        // table.
        detalhe.FEdicaoDoRomaneio = true;
        detalhe.AlteraRegistro(*lista.MainTable);
    }
    AtualizaLista();
    DBGrid1->setFocus();
}

// Gathers the notes of the marked romaneios in situacao 'G' or 'I', stores them under key 1 and
// calls the configured print routine. The current row is not used as a fallback, so with nothing
// marked the query finds nothing and the user gets the warning.
void TF_Faturamento::b_imprime_duplicataClick()
{
    const QList<double> romaneios = RomaneiosSelecionados();
    // Cleared before the query, so that a run ending in the warning does not leave the notes of an
    // earlier print under the key.
    frame::LimpaClausulaIn(banco(), 1);
    const platform::Result notas = banco().exec(uR"(
        SELECT DISTINCT ns.sequencial_nota_saida
          FROM tulva_ven.item_romaneio ir
          JOIN tulva_mat.nota_saida ns ON ns.sequencial_pedido = ir.sequencial_pedido
         WHERE ir.sequencial_romaneio = ANY(CAST(:romaneios AS numeric[])) AND ns.situacao IN ('G', 'I')
         ORDER BY 1)"_s,
                                                {{u"romaneios"_s, Lista(romaneios)}});
    if (notas.rowCount() == 0) {
        platform::Messages::advertencia(u"Não há duplicatas a serem impressas !"_s);
        platform::abortSilently();
    }
    // Must precede the routine: duplicata statements such as SqlDuplicataZelmatra take their notes
    // from this key and not from a parameter.
    frame::GravaClausulaInNumeros(banco(), 1, Coluna(notas));
    TF_Nota_Faturada browser(this);
    browser.VerificouCondEspeciais = false;
    // The routine receives the address of a QDialog pointer, so a variable of exactly that type is
    // needed; &browser would be a pointer to the derived class. It is valid for the duration of
    // the call, as browser is local.
    QDialog* formulario = &browser;
    // Only a failure to load the routine becomes this message; any other exception passes on to
    // the caller.
    try {
        frame::ChamaRotinaConfigurada(frame::LeConfig(banco(), u"imprime_duplicata"_s).toString(),
                                      platform::ExportKind::ImpressaoDuplicata, &formulario);
    } catch (const frame::ErroCarregandoDll&) {
        platform::Messages::erro(u"Não foi possível executar a impressão da(s) duplicata(s)!"_s);
    }
}

// Issues the boletos for the notes of a romaneio and of the romaneios that have it as master. The
// notes go into keys 7 and 9, the titles' species and accounts are checked, and then the boleto
// form generates them.
void TF_Faturamento::EtapaBoletos(double romaneio)
{
    platform::Connection& db = banco();
    // A guard whose destructor empties both keys on every way out, early returns and exceptions
    // included. It must swallow errors, because an exception leaving a destructor would terminate
    // the program. Declared before the forms, it is destroyed after them, so the keys last as long
    // as they do.
    struct LimpaChaves {
        platform::Connection& db;
        ~LimpaChaves()
        {
            try {
                frame::LimpaClausulaIn(db, 7);
                frame::LimpaClausulaIn(db, 9);
            } catch (...) {} // a broken connection: the first error says why
        }
    } limpa{db};
    // Also emptied on entry, in case something was left under these keys before this call.
    frame::LimpaClausulaIn(db, 7);
    frame::LimpaClausulaIn(db, 9);
    const platform::Result notas = db.exec(uR"(
        SELECT ns.id_nota_fiscal, ns.sequencial_nota_saida, ns.codigo_empresa
          FROM tulva_ven.romaneio r
          JOIN tulva_ven.item_romaneio ir ON ir.sequencial_romaneio = r.sequencial_romaneio
          JOIN tulva_mat.nota_saida ns ON ns.sequencial_pedido = ir.sequencial_pedido
         WHERE r.sequencial_romaneio = :romaneio OR r.sequencial_romaneio_mestre = :romaneio
         ORDER BY ns.sequencial_nota_saida)"_s,
                                           {{u"romaneio"_s, romaneio}});
    // Key 7 takes id_nota_fiscal and skips notes that have none, while key 9 takes the key of
    // every note. Three notes, one of them without an id, give two entries under 7 and three under
    // 9.
    QVariantList ids, chaves;
    for (int i = 0; i < notas.rowCount(); ++i) {
        if (!notas.isNull(i, 0)) ids << notas.value(i, 0);
        chaves << notas.value(i, 1);
    }
    frame::GravaClausulaInNumeros(db, 7, ids);
    frame::GravaClausulaInNumeros(db, 9, chaves);
    boleto_issuing::TF_eDocImpressaoBoleto boletos(this);
    boletos.Faturamento = 1;
    // With no notes there is no row 0 to read the company from; the guard empties the keys on this
    // return.
    if (notas.rowCount() == 0) return;
    // Rows are sorted by note key, so the company of the lowest-numbered note stands for the whole
    // run.
    boletos.Empresa = notas.value(0, 2).toDouble();
    fiscal_docs::console::TF_eDoc edoc(this); // the document manager, never shown here
    const fiscal_docs::integrations::GerenciadorDocumentosConsole gerenciador(edoc);
    // The form receives just an address, so gerenciador, and the edoc it was built on, must stay
    // alive until GerenciarGeracaoBoleto returns.
    boletos.GerenciadorDocumentosAtivo = &gerenciador;
    // One row per pair of species and account, so each pair is checked once however many titles
    // share it. The LEFT JOIN keeps titles without an account; their number then reads as empty
    // text and their account key as 0.
    const platform::Result homologacoes = db.exec(uR"(
        SELECT DISTINCT t.id_especie_cobranca, t.sequencial_conta_corrente, cc.numero_conta
          FROM tulva_fin.relacionamento_titulo_receber r
          JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
          LEFT JOIN tulva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = t.sequencial_conta_corrente
         WHERE r.sequencial_nota_saida IN (SELECT numero FROM tulva.clausula_in WHERE chave = 9)
         ORDER BY 1, 2)"_s);
    // The first pair that fails stops the whole run before any boleto is generated, including
    // those of pairs that passed.
    for (int i = 0; i < homologacoes.rowCount(); ++i)
        if (!frame::VerificaHomologacaoBoleto(db, homologacoes.value(i, 2).toString(), true, homologacoes.value(i, 0).toDouble(),
                                              homologacoes.value(i, 1).toDouble()))
            return;
    boletos.GerenciarGeracaoBoleto(boleto_issuing::opVisualizar, false, true);
}

// Proposes the current romaneio as both ends of the range and passes the answers to ImprimeBoletos
// in one structure. Cancelling the dialog changes nothing.
void TF_Faturamento::b_imprime_boletoClick()
{
    TF_Faturamento_Impressao dialogo(this);
    if (Q_Romaneio->active() && !Q_Romaneio->isEmpty()) {
        const QString atual = Q_Romaneio->field(u"SEQUENCIAL_ROMANEIO"_s).asString();
        dialogo.edRomaneioInicial->setText(atual);
        dialogo.edRomaneioFinal->setText(atual);
    }
    if (platform::Dialogs::exec(dialogo) != QDialog::Accepted) return;
    ImpressaoBoletos i;
    i.romaneioInicial = dialogo.edRomaneioInicial->text().toDouble();
    i.romaneioFinal = dialogo.edRomaneioFinal->text().toDouble();
    i.primeiroBoleto = dialogo.edPrimeiroBoleto->text().toDouble();
    i.banco = dialogo.edBanco->text().toDouble();
    i.dataBase = dialogo.edDataBase->date();
    i.metodo = dialogo.cbMetodo->currentData().toString();
    ImprimeBoletos(i);
}

// Finds the notes, opens the boleto query for them and hands it to the routine configured for the
// bank. A method other than "M" returns at once without a message.
void TF_Faturamento::ImprimeBoletos(const ImpressaoBoletos& impressao)
{
    if (impressao.metodo != u"M") return;
    // BETWEEN includes both ends, so 10 to 12 covers 10, 11 and 12; a range typed the wrong way
    // round matches nothing and leads to the warning.
    const platform::Result notas = banco().exec(uR"(
        SELECT DISTINCT ns.sequencial_nota_saida
          FROM tulva_ven.item_romaneio ir
          JOIN tulva_mat.nota_saida ns ON ns.sequencial_pedido = ir.sequencial_pedido
         WHERE ir.sequencial_romaneio BETWEEN :inicial AND :final AND ns.situacao IN ('G', 'I'))"_s,
                                                {{u"inicial"_s, impressao.romaneioInicial}, {u"final"_s, impressao.romaneioFinal}});
    if (notas.rowCount() == 0) {
        platform::Messages::advertencia(u"Não há boletos a serem impressos !"_s);
        platform::abortSilently();
    }
    // The notes travel as one bound list, never as text pasted into the statement.
    Q_Impressao_Boleto->close();
    // The text is rebuilt from the stored base each time, so a second print does not pile a second
    // filter and ORDER BY onto the first. The appended AND continues the WHERE clause that the
    // base leaves open.
    Q_Impressao_Boleto->setSql(sql_impressao_boleto
                               + u"\n   AND ns.sequencial_nota_saida = ANY(CAST(:notas AS numeric[]))"
                                 u"\n ORDER BY t.numero_titulo"_s);
    // Binding follows setSql because the parameters belong to the new text. The base date drives
    // the index conversion of the values, and the first boleto number simply comes back as a
    // column for the routine to read.
    Q_Impressao_Boleto->bind(u"notas"_s, platform::arrayLiteral(Coluna(notas)))
        .bind(u"numero_primeiro_boleto"_s, impressao.primeiroBoleto)
        .bind(u"banco"_s, impressao.banco)
        .bind(u"data_base"_s, impressao.dataBase);
    Q_Impressao_Boleto->open();
    // Notes exist at this point, so an empty result means that no open title of theirs passed the
    // species and bank conditions.
    if (Q_Impressao_Boleto->isEmpty()) {
        platform::Messages::advertencia(u"Não há boletos a serem impressos para este banco!"_s);
        platform::abortSilently();
    }
    // The column falls back from the title's account to the bank's, so it is null only when
    // neither has one.
    if (Q_Impressao_Boleto->field(u"SEQUENCIAL_CONTA_CORRENTE"_s).isNull()) {
        platform::Messages::advertencia(u"Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"_s);
        platform::abortSilently();
    }
    // The bank is read from the row and not from the dialog, where it may be 0 for any bank and
    // would match no routine of its own.
    const QString rotina = banco().scalar(u"SELECT procedure_imprime_boleto FROM tulva_fin.banco WHERE codigo_banco = :banco"_s,
                                          {{u"banco"_s, Q_Impressao_Boleto->field(u"CODIGO_BANCO"_s).value()}}).toString();
    // The routine gets the addresses of the open query and of the printer set up in the
    // constructor, so both must stay as they are until it returns. As with the duplicata, only a
    // loading failure is turned into a message.
    try {
        frame::ChamaRotinaConfigurada(rotina, platform::ExportKind::ImpressaoBoleto, &Q_Impressao_Boleto, &RDprint);
    } catch (const frame::ErroCarregandoDll&) {
        platform::Messages::erro(u"Não foi possível executar a impressão de boletos do banco"_s, u"Erro na impressão"_s);
    }
}

} // namespace tulva::invoicing

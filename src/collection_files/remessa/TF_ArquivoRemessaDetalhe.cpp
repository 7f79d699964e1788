// The remittance's detail window: its instructions, their titles, and the generation of its file.
#include "collection_files/remessa/TF_ArquivoRemessaDetalhe.h"

#include "collection_files/remessa/GeracaoArquivo.h"
#include "collection_files/remessa/HomologacaoRemessa.h"
#include "collection_files/remessa/LotesPlugBoleto.h"
#include "collection_files/remessa/RemessaCnab240.h"
#include "collection_files/remessa/TF_ArquivoRemessaDetalheArquivo.h"
#include "collection_files/remessa/TF_Rel_DivergenciaHomologacaoRemessa.h"

#include "collection_files/base/Biblioteca7.h"
#include "collection_files/base/Rotinas7.h"
#include "collection_files/base/TF_RelacaoFalhas.h"
#include "collection_files/base/TGlobal_Library.h"
#include "collection_files/remessa/ConsultasRemessa.h"
#include "collection_files/remessa/Remessas.h"
#include "collection_files/remessa/TF_ArquivoRemessa.h"
#include "collection_files/remessa/TF_ArquivoRemessaDetalheAdiciona.h"
#include "collection_files/remessa/TF_RemessaPlugBoleto.h"
#include "frame/Arquivos.h"
#include "frame/Controles.h"
#include "frame/Rotinas.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/MemDataset.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <exception>

namespace tulva::cob::remessa {

// Builds the whole window in code: header, queries, pages, then the button handlers. The console
// is dereferenced here for its data source, so it must not be null. The datasets have to exist
// before the grids, because each grid takes its source from one of them.
TF_ArquivoRemessaDetalhe::TF_ArquivoRemessaDetalhe(TF_ArquivoRemessa* console, QWidget* parent)
    : frame::TCF_DetailGrid7(parent), console_(console)
{
    using platform::Arrange, platform::at, platform::grow;
    setObjectName(QStringLiteral("F_ArquivoRemessaDetalhe"));
    setWindowTitle(QStringLiteral("Arquivo de Remessa Detalhe"));
    platform::FormBuilder ui(this, &Global_Library->DBXConnection);
    b_Enviar = AdicionaBotao(QStringLiteral("b_Enviar"), QStringLiteral("Ge&rar Arquivo"), {}, B_Sair);
    QFont negrito = b_Enviar->font();
    negrito.setBold(true);
    b_Enviar->setFont(negrito);
    b_Enviar->setStyleSheet(QStringLiteral("color: navy"));
    b_cancela = AdicionaBotao(QStringLiteral("b_cancela"), QStringLiteral("Desfazer Remessa"), {}, B_Sair);

    // Header on the console's current remittance.
    platform::DataSource* remessa = console->Main_DTS;
    // Header fields are bound to the console's own data source, so an edit made here changes the
    // console's current row directly, not a copy.
    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area cabecalho = corpo.panel("Panel1", Arrange::GridCaptionsAbove);
    cxDBDateEditDATA = cabecalho.dateEdit("cxDBDateEditDATA", {remessa, "DATA"}, "Data Remessa", at(1, 0));
    DBEditNUMERO_REMESSA = cabecalho.edit("DBEditNUMERO_REMESSA", {remessa, "NUMERO_REMESSA"}, "Número Remessa", at(1, 1));
    DBEditNUMERO_CONTA = cabecalho.edit("DBEditNUMERO_CONTA", {remessa, "NUMERO_CONTA"}, "Conta Corrente", at(1, 2));
    DBTextNOME_CONTA_CORRENTE = cabecalho.display("DBTextNOME_CONTA_CORRENTE", {}, at(1, 3));
    cxDBDateEditDATA->setReadOnly(true);
    platform::Area layouts = cabecalho.group("rgLayout", " Layout do Arquivo  ", Arrange::Row, at(2, 0, 1, 4));
    rgLayout = layouts.as<QGroupBox>();
    // Each radio's id is the number of buttons already in the group when it is added: "CNAB240
    // Febraban" gets 0, "CNAB 400" 1, "CNAB 444" 2 and "CNAB240 Autbank" 3. defineLayout matches
    // the account's stored layout against these ids, so reordering the names changes which layout
    // an account gets.
    rgLayoutItens = new QButtonGroup(rgLayout);
    for (const char* nome : {"CNAB240 Febraban", "CNAB 400", "CNAB 444", "CNAB240 Autbank"})
        rgLayoutItens->addButton(layouts.radio({}, QString::fromUtf8(nome)), int(rgLayoutItens->buttons().size()));
    // The starting choice, which stays when the account has no layout or one without a button.
    rgLayoutItens->button(1)->setChecked(true);
    // The user can look at the layout but not change it; the code still moves the check, since
    // setChecked works on a disabled group.
    rgLayout->setEnabled(false);
    platform::Area situacao = cabecalho.group("GBX_SituacaoRemessa", "Situação da Remessa", Arrange::Grid, at(0, 4, 3, 1));
    GBX_SituacaoRemessa = situacao.as<QGroupBox>();
    DBT_Tipo = situacao.display("DBT_Tipo", "Tipo", at(0, 1));
    DBT_Situacao = situacao.display("DBT_Situacao", "Situação", at(0, 3));
    DBT_Arquivo = situacao.display("DBT_Arquivo", "Arquivo", at(1, 1, 1, 3));
    LBL_Msgs = situacao.display("LBL_Msgs", "Mensagem", at(2, 1, 1, 3));
    situacao.stretchColumn(3);
    cabecalho.stretchColumn(5); // the header keeps to the left; the free width stays on its right
    DBT_Arquivo->setCursor(Qt::PointingHandCursor);
    // These two displays act as links: eventFilter, not a click signal, receives their mouse
    // releases.
    DBT_Arquivo->installEventFilter(this);
    LBL_Msgs->installEventFilter(this);

    // Queries.
    Q_InstrucaoTitulo = ui.query("Q_InstrucaoTitulo", SqlInstrucaoTitulo());
    DSP_InstrucaoTitulo = ui.provider("DSP_InstrucaoTitulo", Q_InstrucaoTitulo);
    CDS_InstrucaoTitulo = ui.clientDataset("CDS_InstrucaoTitulo", DSP_InstrucaoTitulo);
    // The format is set again at every open, and findField's result is tested, so a result set
    // without VALOR is simply left unformatted.
    CDS_InstrucaoTitulo->afterOpen = [](platform::Dataset& d) {
        if (auto* v = d.findField(QStringLiteral("VALOR"))) v->displayFormat = QStringLiteral("###,###,##0.00");
    };
    Q_Resumo = ui.query("Q_Resumo", SqlResumo());
    DSP_Resumo = ui.provider("DSP_Resumo", Q_Resumo);
    CDS_Resumo = ui.clientDataset("CDS_Resumo", DSP_Resumo);
    CDS_Resumo->afterOpen = [](platform::Dataset& d) {
        if (auto* q = d.findField(QStringLiteral("QUANTIDADE_TITULO"))) q->displayFormat = QStringLiteral("#,0");
        if (auto* v = d.findField(QStringLiteral("VALOR"))) v->displayFormat = QStringLiteral(",0.00");
    };
    // The generation's state and the window share the same query objects. b_EnviarClick opens them
    // through the members, and the writers read those open rows through Geracao, so replacing one
    // pointer means replacing the other.
    Geracao.qryRemessaCNAB400 = qryRemessaCNAB400 = ui.query("qryRemessaCNAB400", SqlRemessaCNAB400());
    Geracao.Q_ArquivoReal = Q_ArquivoReal = ui.query("Q_ArquivoReal", SqlArquivoReal());
    Geracao.Q_ArquivoItau = Q_ArquivoItau = ui.query("Q_ArquivoItau", SqlArquivoItau());
    Geracao.Q_BradescoRegistro7 = Q_BradescoRegistro7 = ui.query("Q_BradescoRegistro7", SqlBradescoRegistro7());
    Geracao.Q_Banco = Q_Banco = ui.query("Q_Banco", SqlBanco());
    Geracao.Q_Parametros = Q_Parametros = ui.query("Q_Parametros", SqlParametrosRemessa());

    // Pages: the instructions, with their selection ("Excluir"), and their summary.
    PageControl1 = corpo.tabs("PageControl1", grow());
    platform::Area instrucoes = corpo.page(PageControl1, "TabSheet1", "Remessa", Arrange::Grid);
    // SELECIONA is the tick that b_ExcluiClick collects, with 1 meaning ticked.
    // SEQUENCIAL_INSTRUCAO_RECEBER has no title and no width; it carries the key by which rows are
    // removed and marked.
    cxGrid1DBTableView1 = instrucoes.grid("cxGrid1DBTableView1", ui.source({}, CDS_InstrucaoTitulo), {
        {.fieldName = "SELECIONA", .title = "Excluir", .width = 50, .check = true},
        {"NUMERO_TITULO", "No. Título", 90, {}, true},
        {"CODIGO_ESPECIE", "Espécie", 50, {}, true},
        {"RAZAO_SOCIAL", "Sacado", 180, {}, true},
        {"DATA_EMISSAO", "Emissão", 80, {}, true},
        {"DATA_VENCIMENTO_ORIGINAL", "Vencimento", 80, {}, true},
        {"SITUACAO", "Situação", 80, {}, true},
        {"VALOR", "Valor Título", 90, {}, true},
        {"DESCRICAO", "Instrução", 130, {}, true},
        {"NUMERO_TITULO_BANCO", "Número Título Banco", 110, {}, true},
        {"NOSSO_NUMERO_BCOCORRESPONDENTE", "Nosso Nº Corresp.", 100, {}, true},
        {"CONTA_CORRENTE_TITULO", "Conta Corrente", 90, {}, true},
        {"SEQUENCIAL_BORDERO", "Borderô", 60, {}, true},
        {"SEQUENCIAL_INSTRUCAO_RECEBER", {}, 0, {}, true, false},
        {"ID_ESPECIE_COBRANCA", "Código", 50, {}, true},
        {"DESCRICAO_ESPECIE_COBRANCA", "Espécie de Cobrança", 130, {}, true},
    }, at(0, 0, 5, 1), platform::GridMode::Editable);
    // Red marks the instructions the generation found wrong ("Advertência").
    cxGrid1DBTableView1->setCellStyle([](const platform::GridRow& linha, const platform::GridColumn&, platform::CellStyle& estilo) {
        // The test looks at the first letter alone, so any status beginning with a capital A is
        // painted red, not just the "Advertência" that marcaAdvertencia writes.
        estilo.foreground = texto(linha.value(QStringLiteral("SITUACAO"))).startsWith(u'A') ? QColor(Qt::red) : QColor(Qt::black);
        // The current row's colours are set last and win: a marked row shows white on dark blue
        // while the cursor is on it, and red again once the cursor leaves.
        if (linha.current()) {
            estilo.background = QColor(10, 36, 106);
            estilo.foreground = Qt::white;
        }
    });
    b_Adiciona = instrucoes.button("b_Adiciona", "Incluir Registro", at(0, 1));
    b_Exclui = instrucoes.button("b_Exclui", "Excluir Registro", at(1, 1));
    b_remove = instrucoes.button("b_remove", "Excluir Todos os Registros", at(2, 1));
    platform::Area selecao = instrucoes.nested(Arrange::Row, at(5, 0, 1, 2));
    B_SelecionarTodos = selecao.button("B_SelecionarTodos", "Selecionar Todos");
    B_DesmarcarTodos = selecao.button("B_DesmarcarTodos", "Desmarcar Todos");
    B_InverterSelecao = selecao.button("B_InverterSelecao", "Inverter Seleção");
    LBL_AvisoRemessa = selecao.label("LBL_AvisoRemessa", "Gerando o Arquivo de Remessa. Por Favor, Aguarde...");
    LBL_AvisoRemessa->hide();
    selecao.stretch();
    platform::Area resumo = corpo.page(PageControl1, "TabSheet2", "Resumo", Arrange::Column);
    cxGrid2DBTableView1 = resumo.grid("cxGrid2DBTableView1", ui.source({}, CDS_Resumo),
                                      {{"CODIGO_INSTRUCAO_COBRANCA", "Instrução", 70}, {"DESCRICAO_INSTRUCAO", "Descrição", 220},
                                       {"QUANTIDADE_TITULO", "Quantidade", 80}, {"VALOR", "Valor", 100}});

    ui.on(b_Adiciona, [this] { b_AdicionaClick(); });
    ui.on(b_Exclui, [this] { b_ExcluiClick(); });
    ui.on(b_remove, [this] { b_removeClick(); });
    ui.on(b_Enviar, [this] { b_EnviarClick(); });
    ui.on(b_cancela, [this] { b_cancelaClick(); });
    ui.on(B_SelecionarTodos, [this] { frame::MarcaSelecao(*CDS_InstrucaoTitulo, QStringLiteral("SELECIONA"), 0, 1); });
    ui.on(B_DesmarcarTodos, [this] { frame::MarcaSelecao(*CDS_InstrucaoTitulo, QStringLiteral("SELECIONA"), 1, 0); });
    ui.on(B_InverterSelecao, [this] { frame::InverteSelecao(*CDS_InstrucaoTitulo, QStringLiteral("SELECIONA")); });
    // The menu entries go through the buttons' click(), which does nothing on a disabled button,
    // so the rules in AtualizaBotoes hold for both ways in.
    ui.on(Adiciona1, [this] { b_Adiciona->click(); });
    ui.on(Exclui1, [this] { b_Exclui->click(); });
    resize(1000, 600);
}

TF_ArquivoRemessaDetalhe::~TF_ArquivoRemessaDetalhe()
{
    // The hooks are taken off before the members are torn down, so no open hook runs during
    // destruction.
    CDS_InstrucaoTitulo->afterOpen = nullptr;
    CDS_Resumo->afterOpen = nullptr;
}

// Key of the console's current row, or 0 without a console. It follows the console's cursor, so
// moving that cursor changes what the methods here act on. A double holds whole numbers exactly up
// to 2^53, which is why keys can be compared with == further down.
double TF_ArquivoRemessaDetalhe::sequencialRemessa() const
{
    return console_ ? console_->Main_CDS->field(QStringLiteral("SEQUENCIAL_REMESSA")).asFloat() : 0;
}

// The constructor checks one button and defineLayout only moves that check, so the result is one
// of the ids 0 to 3 and not the -1 of an empty choice.
int TF_ArquivoRemessaDetalhe::indiceLayout() const { return rgLayoutItens->checkedId(); }

// Takes the layout from the account of the current remittance and hands it to the generation.
// Called when the window shows and again before titles are added, since the account may have been
// filled in between.
void TF_ArquivoRemessaDetalhe::defineLayout()
{
    const QVariant conta = console_->Main_CDS->field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).value();
    // With no account yet, neither the radio nor Geracao.indiceLayout changes; b_EnviarClick
    // copies the index again before it generates.
    if (conta.isNull() || conta.toDouble() <= 0) return;
    const QVariant layout = banco().scalar(QStringLiteral(
        "SELECT layout_remessa FROM tulva_fin.conta_corrente WHERE sequencial_conta_corrente = :SEQUENCIAL_CONTA"),
        {{QStringLiteral("SEQUENCIAL_CONTA"), conta}});
    // A stored 3 checks "CNAB240 Autbank"; a null, or a number with no button such as 7, keeps the
    // current check.
    if (!layout.isNull() && rgLayoutItens->button(layout.toInt())) rgLayoutItens->button(layout.toInt())->setChecked(true);
    Geracao.indiceLayout = indiceLayout();
}

// Reads both pages again for the current remittance. Ticks and "Advertência" marks are posted to
// the dataset without being applied to the database, so reopening drops them.
void TF_ArquivoRemessaDetalhe::reabreInstrucoes()
{
    // A filled DATA_ENVIO is what makes a remittance count as sent; the instruction query is told
    // so through ENVIADO.
    const bool enviada = !console_->Main_CDS->field(QStringLiteral("DATA_ENVIO")).isNull();
    // Each dataset is closed before its parameters are bound, so that the open that follows runs
    // with the new values.
    CDS_InstrucaoTitulo->close();
    CDS_InstrucaoTitulo->bind(QStringLiteral("SEQUENCIAL_REMESSA"), sequencialRemessa());
    CDS_InstrucaoTitulo->bind(QStringLiteral("ENVIADO"), enviada ? 1 : 0);
    CDS_InstrucaoTitulo->open();
    CDS_Resumo->close();
    CDS_Resumo->bind(QStringLiteral("SEQUENCIAL_REMESSA"), sequencialRemessa());
    CDS_Resumo->open();
}

// Derives every button from two facts: whether the remittance is still unsent and whether it has
// rows. Call it after reabreInstrucoes, because it looks at the instruction dataset as it stands.
void TF_ArquivoRemessaDetalhe::AtualizaBotoes()
{
    const bool aberta = console_->Main_CDS->field(QStringLiteral("DATA_ENVIO")).isNull();
    const bool comLinhas = CDS_InstrucaoTitulo->active() && !CDS_InstrucaoTitulo->isEmpty();
    b_Adiciona->setEnabled(aberta);
    b_Exclui->setEnabled(aberta && comLinhas);
    b_remove->setEnabled(b_Exclui->isEnabled());
    // Stays enabled for a remittance without rows; b_EnviarClick finds the empty list itself and
    // tells the user.
    b_Enviar->setEnabled(aberta);
    // Undoing is for sent remittances alone. FormShow may also have hidden the button for lack of
    // permission, which is independent of this state.
    b_cancela->setEnabled(!aberta);
    Adiciona1->setEnabled(b_Adiciona->isEnabled());
    Exclui1->setEnabled(b_Exclui->isEnabled());
}

// Fills the status box straight from the database rather than from the console's row. When the
// query gives no row, all the texts are cleared and the failure count is 0.
void TF_ArquivoRemessaDetalhe::AtualizaSituacaoRemessa()
{
    const auto r = banco().exec(SqlSituacaoRemessa(), {{QStringLiteral("SEQUENCIAL_REMESSA"), sequencialRemessa()}});
    DBT_Tipo->setText(r.rowCount() ? texto(r.value(0, "desc_tipo_remessa")) : QString());
    DBT_Situacao->setText(r.rowCount() ? texto(r.value(0, "desc_situacao")) : QString());
    DBT_Arquivo->setText(r.rowCount() ? texto(r.value(0, "nome_arquivo")) : QString());
    const int erros = r.rowCount() ? r.value(0, "qt_erros").toInt() : 0;
    // eventFilter reads this flag, so the message behaves as a link exactly while it shows a
    // failure count.
    temFalhas_ = erros > 0;
    QFont fonte = LBL_Msgs->font();
    fonte.setBold(true);
    fonte.setUnderline(erros > 0);
    LBL_Msgs->setFont(fonte);
    // Failures take the place of the stored message: 3 errors show "Existem 3 falha(s)", red and
    // underlined. The other branch must undo colour and cursor, as the same label is reused from
    // one call to the next.
    if (erros > 0) {
        LBL_Msgs->setStyleSheet(QStringLiteral("color: red"));
        LBL_Msgs->setCursor(Qt::PointingHandCursor);
        LBL_Msgs->setText(QStringLiteral("Existem %1 falha(s)").arg(erros));
    } else {
        LBL_Msgs->setStyleSheet(QStringLiteral("color: navy"));
        LBL_Msgs->unsetCursor();
        LBL_Msgs->setText(r.rowCount() ? texto(r.value(0, "mensagem")) : QString());
    }
}

// Prepares the window for the console's current row. A row being inserted also gets its account
// and, where due, its yearly number. The order matters: the account is filled in first, then the
// number and the layout are worked out from it.
void TF_ArquivoRemessaDetalhe::FormShow()
{
    const bool inserindo = console_->Main_CDS->state() == platform::DatasetState::Insert;
    // Number and account can be typed only while the remittance is new; b_AdicionaClick locks them
    // as soon as it has saved the row.
    DBEditNUMERO_REMESSA->setReadOnly(!inserindo);
    DBEditNUMERO_CONTA->setReadOnly(!inserindo);
    PageControl1->setCurrentIndex(0);
    bool desfazer = false;
    // Undoing needs an explicit permission of 1. Any other value, or a failed lookup, leaves
    // desfazer false and the button hidden, and the window still opens.
    try {
        desfazer = frame::PermissaoFuncionario(banco(), QStringLiteral("PERMITE_DESFAZER_REMESSA_BANC")).toInt() == 1;
    } catch (const std::exception&) {
        // no row for the user: hidden
    }
    EscondeBotao(b_cancela, !desfazer);
    // The rows must be loaded before AtualizaBotoes, which enables exclusion only when there are
    // some.
    reabreInstrucoes();
    AtualizaBotoes();
    if (inserindo) {
        // The bank's configuration is asked for with account 0, since the new row may have no
        // account yet. One returned row with a non-blank remessa_cobranca_eletronica is enough.
        const auto r = banco().exec(SqlBanco(), {{QStringLiteral("CODIGO_BANCO"), console_->Codigo_Banco},
                                                 {QStringLiteral("SEQUENCIAL_CONTA"), 0}});
        bool escritor = false;
        for (int i = 0; i < r.rowCount(); ++i)
            escritor = escritor || !texto(r.value(i, "remessa_cobranca_eletronica")).trimmed().isEmpty();
        const bool componente = banco().scalar(QStringLiteral(
            "SELECT count(*) FROM tulva_fin.conta_corrente c JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia "
            "WHERE a.codigo_banco = :banco AND c.utiliza_cobrebemx = 1"), {{QStringLiteral("banco"), console_->Codigo_Banco}}).toInt() > 0;
        // A warning only: the window goes on opening. It appears when the bank has neither a
        // configured remittance nor an account marked utiliza_cobrebemx.
        if (!escritor && !componente)
            platform::Messages::advertencia(QStringLiteral("É necessário configurar a Remessa no Cadastro de Bancos!"));
        // The account filtered in the console is proposed, but an account already on the row is
        // kept.
        if (console_->Main_CDS->field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).isNull() && console_->Sequencial_CT_Corrente > 0) {
            console_->Main_CDS->field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setValue(console_->Sequencial_CT_Corrente);
            console_->Main_CDS->field(QStringLiteral("NUMERO_CONTA")).setValue(console_->EDT_ContaCorrente->text().trimmed());
        }
        // Accounts numbered by year start again at 1 each January.
        platform::Dataset& linha = *console_->Main_CDS;
        // Read after the proposal above, so an account just taken from the console counts too. The
        // number is worked out for the year of the row's own DATA, not of today; a row without an
        // account skips both queries.
        const QVariant conta = linha.field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).value();
        if (!conta.isNull()
            && banco().scalar(QStringLiteral("SELECT coalesce(numeracao_remessa_anual, 0) FROM tulva_fin.conta_corrente "
                                             "WHERE sequencial_conta_corrente = :c"), {{QStringLiteral("c"), conta}}).toInt() == 1)
            linha.field(QStringLiteral("NUMERO_REMESSA"))
                .setValue(ProximoNumeroRemessaAnual(banco(), console_->EmpresaSelecionada(), console_->Codigo_Banco, conta.toDouble(),
                                                    linha.field(QStringLiteral("DATA")).asDateTime().date()));
    }
    // Waits until here because it reads the account that the insert branch may have just filled
    // in.
    defineLayout();
    AtualizaSituacaoRemessa();
    if (!DBEditNUMERO_CONTA->text().isEmpty()) DBTextNOME_CONTA_CORRENTE->setText(console_->FNomeConta);
    // An account chosen in the console fixes the field even on a new row, overriding the read-only
    // state set at the start.
    if (!console_->EDT_ContaCorrente->text().trimmed().isEmpty()) DBEditNUMERO_CONTA->setReadOnly(true);
    // For "PA" accounts the button sends to the web service instead of writing a file, and its
    // caption says so.
    b_Enviar->setText(console_->TipoParametrizacaoBoleto() == u"PA" ? QStringLiteral("Enviar Arquivo")
                                                                  : QStringLiteral("Ge&rar Arquivo"));
}

// A remittance still being typed is saved first, so that the titles added by the dialog have a
// stored remittance to belong to. From then on its number and account are locked.
void TF_ArquivoRemessaDetalhe::b_AdicionaClick()
{
    platform::ClientDataset& remessa = *console_->Main_CDS;
    if (remessa.state() == platform::DatasetState::Insert || remessa.state() == platform::DatasetState::Edit) {
        remessa.post();
        remessa.applyUpdates(0);
        DBEditNUMERO_REMESSA->setReadOnly(true);
        DBEditNUMERO_CONTA->setReadOnly(true);
        AtualizaSituacaoRemessa();
    }
    // The account may have been entered since the window was shown, so the layout is looked up
    // again before the dialog opens.
    defineLayout();
    TF_ArquivoRemessaDetalheAdiciona dialogo(console_, this, this);
    platform::Dialogs::exec(dialogo);
    // Read again whether the dialog was accepted or not; its result is not looked at.
    reabreInstrucoes();
    AtualizaBotoes();
}

// Collects the keys of the ticked rows first and removes them afterwards, so the list is not
// altered while it is being walked.
void TF_ArquivoRemessaDetalhe::b_ExcluiClick()
{
    if (!platform::Messages::confirmacao(QStringLiteral("Deseja remover o(s) registro(s) selecionado(s) ?"))) return;
    QList<double> selecionadas;
    platform::Dataset& d = *CDS_InstrucaoTitulo;
    // Keeps the grid from following the cursor through every row during the walk.
    d.disableControls();
    for (d.first(); !d.eof(); d.next())
        if (d.field(QStringLiteral("SELECIONA")).asFloat() == 1)
            selecionadas.append(d.field(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER")).asFloat());
    d.enableControls();
    RemoveInstrucoesSelecionadas(banco(), sequencialRemessa(), selecionadas);
    reabreInstrucoes();
    AtualizaBotoes();
}

// Works by the remittance's key alone; the ticks in the grid play no part.
void TF_ArquivoRemessaDetalhe::b_removeClick()
{
    if (!platform::Messages::confirmacao(QStringLiteral("Deseja remover todos os títulos dessa remessa ?"))) return;
    RemoveTodasInstrucoes(banco(), sequencialRemessa());
    reabreInstrucoes();
    AtualizaBotoes();
}

// Clearing DATA_ENVIO is what reopens a remittance: the other methods take a null there as "not
// sent". The file name and user recorded at generation are left on the row.
void TF_ArquivoRemessaDetalhe::b_cancelaClick()
{
    if (!platform::Messages::confirmacao(QStringLiteral("Deseja desfazer essa remessa ?"))) return;
    platform::ClientDataset& remessa = *console_->Main_CDS;
    // The row may already be in edit from the header fields; edit() is called only when it is not.
    if (remessa.state() != platform::DatasetState::Edit) remessa.edit();
    remessa.field(QStringLiteral("DATA_ENVIO")).clear();
    remessa.post();
    remessa.applyUpdates(0);
    // ENVIADO changes from 1 to 0 with the cleared date, so the instruction query has to run again
    // before the buttons are set.
    reabreInstrucoes();
    AtualizaBotoes();
}

// Reached from eventFilter when the message shows failures. The key is narrowed to int for the
// failures window.
void TF_ArquivoRemessaDetalhe::EvMostraErrosRemessa()
{
    TF_RelacaoFalhas falhas(this);
    falhas.MostraErros(int(sequencialRemessa()));
}

// Used for "PA" accounts, whose remittance has its content in a database column rather than in a
// file whose path was recorded.
void TF_ArquivoRemessaDetalhe::AbreArquivoRemessaAutomatica()
{
    // What the service was sent, written whole into the user's private folder and opened there.
    const QString conteudo = texto(banco().scalar(QStringLiteral(
        "SELECT arquivo FROM tulva_fin.remessa WHERE sequencial_remessa = :SEQUENCIAL_REMESSA"),
        {{QStringLiteral("SEQUENCIAL_REMESSA"), sequencialRemessa()}}));
    // The text is written as UTF-8 with a closing CR LF, and the path returned by the write, not
    // the name passed in, is the one opened.
    const QString arquivo = frame::GravaDocumentoPrivado(QStringLiteral("TELVARROAutomatica.txt"), conteudo.toUtf8() + "\r\n", QStringLiteral(".txt"));
    if (!frame::AbreArquivo(arquivo)) platform::Messages::informacao(QStringLiteral("%1 não localizado.").arg(arquivo));
}

// Opens what the "Arquivo" link stands for: the stored content for "PA" accounts, the recorded
// path for the others. The path is read from the database, not from the label's text.
void TF_ArquivoRemessaDetalhe::DBT_ArquivoClick()
{
    if (console_->TipoParametrizacaoBoleto() == u"PA") {
        AbreArquivoRemessaAutomatica();
        return;
    }
    // The file opens in the desktop's viewer, started with the path as its one argument.
    QString nome = texto(banco().scalar(QStringLiteral(
        "SELECT nome_arquivo FROM tulva_fin.remessa WHERE sequencial_remessa = :SEQUENCIAL_REMESSA"),
        {{QStringLiteral("SEQUENCIAL_REMESSA"), sequencialRemessa()}}));
    // Chosen to complete the message below: with no recorded name the user reads "Arquivo
    // Inexistente ou não localizado."
    if (nome.isEmpty()) nome = QStringLiteral("Arquivo Inexistente ou");
    // The isFile test runs first, so a folder or a missing path is reported without starting a
    // viewer.
    if (!QFileInfo(nome).isFile() || !frame::AbreArquivo(nome))
        platform::Messages::informacao(QStringLiteral("%1 não localizado.").arg(nome));
}

// Marks one instruction so that the grid paints it red. The change is posted to the dataset and
// not applied to the database. The cursor stays on the marked row; a key that is not in the list
// marks nothing and leaves the cursor at the end.
void TF_ArquivoRemessaDetalhe::marcaAdvertencia(double instrucao)
{
    platform::Dataset& d = *CDS_InstrucaoTitulo;
    for (d.first(); !d.eof(); d.next())
        if (d.field(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER")).asFloat() == instrucao) {
            d.edit();
            d.field(QStringLiteral("SITUACAO")).setValue(QStringLiteral("Advertência"));
            d.post();
            return;
        }
}

// Returns true when the bank has a mapping in instrucao_banco for the instructions the query looks
// at. Otherwise it marks the unmapped ones, shows one warning and returns false, which makes
// b_EnviarClick stop before anything is generated.
bool TF_ArquivoRemessaDetalhe::ValidaInstrucoesBanco(int codigoBanco)
{
    const auto r = banco().exec(QStringLiteral(R"(
        SELECT it.sequencial_instrucao_receber, ic.codigo_instrucao_cobranca || '-' || ic.descricao AS instrucao_desc
          FROM tulva_fin.instrucao_titulo it
          JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = it.sequencial_titulo_receber
          JOIN tulva_fin.instrucao_cobranca ic ON ic.codigo_instrucao_cobranca = it.codigo_instrucao_cobranca
         WHERE it.sequencial_remessa = :SEQUENCIAL_REMESSA
           AND NOT EXISTS (SELECT 1 FROM tulva_fin.instrucao_banco ib
                            WHERE ib.codigo_banco = :CODIGO_BANCO
                              AND ib.codigo_instrucao_cobranca = it.codigo_instrucao_cobranca)
         ORDER BY ic.codigo_instrucao_cobranca)"),
        {{QStringLiteral("SEQUENCIAL_REMESSA"), sequencialRemessa()}, {QStringLiteral("CODIGO_BANCO"), codigoBanco}});
    if (r.rowCount() == 0) return true;
    QStringList tipos;
    for (int i = 0; i < r.rowCount(); ++i) {
        // Every row found is marked, but the message names each kind once: five rows of two kinds
        // give five red rows and two lines of text.
        marcaAdvertencia(r.value(i, "sequencial_instrucao_receber").toDouble());
        const QString tipo = texto(r.value(i, "instrucao_desc"));
        if (!tipos.contains(tipo)) tipos.append(tipo);
    }
    platform::Messages::advertencia(QStringLiteral("Atenção Existem Instruções de De/Para não parametrizadas no Cadastro de "
                                                   "Instrução de Cobrança para o Banco %1. Por favor verifique!\r%2")
                                        .arg(codigoBanco)
                                        .arg(tipos.join(u'\r')));
    return false;
}

// True means a problem was found, the opposite sense of ValidaInstrucoesBanco. A title is judged
// on its correspondent account when it has one, otherwise on its own account; titles whose
// homologacao is other than 0 or null are not examined.
bool TF_ArquivoRemessaDetalhe::ValidaEspecieHomologada()
{
    const auto r = banco().exec(QStringLiteral(R"(
        SELECT coalesce(t.seq_conta_correspondente, t.sequencial_conta_corrente) AS conta, t.id_especie_cobranca,
               it.sequencial_instrucao_receber, e.descricao,
               EXISTS (SELECT 1 FROM tulva_fin.homologacao_boleto h
                        WHERE h.sequencial_conta_corrente = coalesce(t.seq_conta_correspondente, t.sequencial_conta_corrente)
                          AND h.id_especie_cobranca = t.id_especie_cobranca) AS homologada
          FROM tulva_fin.instrucao_titulo it
          JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = it.sequencial_titulo_receber
          LEFT JOIN tulva_fin.especie_cobranca e ON e.id_especie_cobranca = t.id_especie_cobranca
         WHERE it.sequencial_remessa = :SEQUENCIAL_REMESSA
           AND coalesce(t.homologacao, 0) = 0
         ORDER BY t.id_especie_cobranca)"),
        {{QStringLiteral("SEQUENCIAL_REMESSA"), sequencialRemessa()}});
    QStringList especies;
    for (int i = 0; i < r.rowCount(); ++i) {
        // The query brings the homologated titles as well, with a flag; they are passed over here.
        if (r.value(i, "homologada").toBool()) continue;
        marcaAdvertencia(r.value(i, "sequencial_instrucao_receber").toDouble());
        const QString especie = texto(r.value(i, "id_especie_cobranca")) + QStringLiteral(" - ") + texto(r.value(i, "descricao"));
        if (!especies.contains(especie)) especies.append(especie);
    }
    // Every title refused above leaves its kind in this list, so an empty list means that nothing
    // was refused.
    if (especies.isEmpty()) return false;
    platform::Messages::advertencia(
        QStringLiteral("Não foi possível Gerar a Remessa porque ela contém títulos da Espécie de Cobrança \r%1,\r"
                       "não homologada para esta Conta Corrente! Por favor, exclua os títulos destacados em vermelho ou verifique\r"
                       "os Parametros de Cobrança!").arg(especies.join(u'\r')));
    return true;
}

namespace {

// A copy of the rows as texts, the named columns turned from numbers into cents ("12.5" gives
// "1250"); a value already in digits stays as it is.
void CopiaEmCentavos(platform::Dataset& origem, platform::MemDataset& destino, const QStringList& colunas)
{
    // The columns are created before the copy is opened, all as text, so digit strings keep their
    // leading zeros. The destination must come in without columns of its own.
    for (int i = 0; i < origem.fieldCount(); ++i) destino.addField(origem.field(i).name(), platform::FieldType::String);
    destino.open();
    for (platform::firstRow(origem); !origem.eof(); platform::nextRow(origem)) {
        destino.append();
        for (int i = 0; i < origem.fieldCount(); ++i) {
            const platform::Field& campo = origem.field(i);
            // A null becomes an empty text, which has no separator and so is not turned into a
            // zero amount.
            QString valor = campo.isNull() ? QString() : campo.asString().trimmed();
            // The presence of a point or comma decides: "0,29" becomes "29", while "29" stays
            // "29". Rounding is needed because 0.29 * 100 in floating point falls just below 29
            // and would be cut to 28.
            if (colunas.contains(campo.name(), Qt::CaseInsensitive) && (valor.contains(u'.') || valor.contains(u',')))
                valor = QString::number(qRound64(QString(valor).replace(u',', u'.').toDouble() * 100));
            destino.field(i).setAsString(valor);
        }
        destino.post();
    }
    // Both sets are left on their first row, ready for a writer that reads from the current
    // position.
    platform::firstRow(origem);
    destino.first();
}

} // namespace

// Accounts set to the outside collection component: that component is not available here, so
// its place is taken by our own writers, chosen by the account's layout.
bool TF_ArquivoRemessaDetalhe::GeraRemessaCobreBemX()
{
    // Compared trimmed and in capitals, so "febraban240 " in the bank's record is recognised too.
    const QString layout = texto(Q_Banco->field(QStringLiteral("LAYOUT_ARQUIVO_REMESSA")).value()).trimmed().toUpper();
    // Works on a copy of the generation's state. The layout index and the row source changed below
    // must not reach Geracao, which would otherwise keep a pointer to a local dataset after this
    // method ends.
    GeracaoRemessa componente = Geracao;
    componente.indiceLayout = 0;
    bool gerado = false;
    try {
        // Only this layout has a writer here. With another one nothing is written, gerado stays
        // false and the user is told that no file was generated.
        if (layout == u"FEBRABAN240") {
            // For these accounts the query gives amounts as plain numbers (the component took
            // them so); the writer takes digit strings with two implied decimals.
            platform::MemDataset valores;
            // The percentages are scaled like the amounts: a fine of "2.5" goes to the writer as
            // "250".
            CopiaEmCentavos(*qryRemessaCNAB400, valores,
                            {QStringLiteral("VALOR"), QStringLiteral("VALOR_DESCONTO"), QStringLiteral("VALOR_ABATIMENTO"),
                             QStringLiteral("VALOR_MORA_DIARIA"), QStringLiteral("PORCENTAGEM_MORA_MES"),
                             QStringLiteral("PORCENTAGEM_MULTA_2C")});
            // The copy points at the local dataset, so the writer has to run inside this block,
            // while that dataset still exists.
            componente.qryRemessaCNAB400 = &valores;
            GravaRemessaCnab240(componente, kTitulosPorLote);
            // The writer's return value is not consulted; the file being on disk is what counts as
            // generated.
            gerado = QFileInfo(componente.nome_arquivo).isFile();
        }
    } catch (const RemessaRecusada& recusa) {
        // The reason is the user's to read: a value that does not fit names its field and row.
        ExibeMensagem(QString::fromUtf8(recusa.what()), TtipoMensagem::erro);
        // False makes b_EnviarClick stop without recording the remittance as sent. Exceptions of
        // other kinds are not caught here and travel on to the caller.
        return false;
    }
    if (!gerado) {
        ExibeMensagem(kArquivoNaoGerado, TtipoMensagem::erro);
        return false;
    }
    ExibeMensagem(QStringLiteral("Processo de Geração do Arquivo concluído!"), TtipoMensagem::informacao);
    return true;
}

// The folder a save dialog chose becomes the company's and the account's remittance folder;
// it changes settings every later generation uses, so the user is told and asked first.
bool TF_ArquivoRemessaDetalhe::confirmaPastaRemessa(const QString& pasta)
{
    // Asked after the file has been written and recorded, so a "no" merely leaves the folder
    // settings as they are.
    return platform::Messages::confirmacao(
        QStringLiteral("A pasta de remessa da empresa e da conta corrente passará a ser \"%1\". Confirma a alteração?").arg(pasta));
}

// Checks the instructions, then takes one of two roads: the web service for "PM" and "PA"
// accounts, or a file whose rows, name and folder are settled before a writer runs. The remittance
// is recorded as sent only after the file was generated. Every way out past the notice must go
// through interrompe or fecha, or the notice stays on screen.
void TF_ArquivoRemessaDetalhe::b_EnviarClick()
{
    platform::ClientDataset& remessa = *console_->Main_CDS;
    // The keys are copied now because the web road closes and reopens this dataset, and the
    // closing steps still need them afterwards.
    const double chave = remessa.field(QStringLiteral("SEQUENCIAL_REMESSA")).asFloat();
    // The bank code is stored as text: "033" becomes 33, and text that is not a number becomes 0.
    const int codigoBanco = remessa.field(QStringLiteral("CODIGO_BANCO")).asString().trimmed().toInt();
    const double conta = remessa.field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).asFloat();
    const double empresa = remessa.field(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    // The two checks answer in opposite senses: the first returns true when all is well, the
    // second when it found a problem. Both show their own message, so there is nothing to add
    // before returning.
    if (!ValidaInstrucoesBanco(codigoBanco)) return;
    if (ValidaEspecieHomologada()) return;
    const QDate dataRemessa = remessa.field(QStringLiteral("DATA")).asDateTime().date();
    LBL_AvisoRemessa->show();
    // Painted at once: the work that follows keeps the event loop busy, and an ordinary update
    // would show the notice too late.
    LBL_AvisoRemessa->repaint();

    // Opened before the roads part, with the remittance's real account. The file road takes folder
    // and naming rules from them, and Q_Banco also serves the component's layout and the
    // homologation check.
    Q_Parametros->close();
    Q_Parametros->bind(QStringLiteral("EMPRESA"), console_->EmpresaSelecionada()).open();
    Q_Banco->close();
    Q_Banco->bind(QStringLiteral("CODIGO_BANCO"), codigoBanco).bind(QStringLiteral("SEQUENCIAL_CONTA"), conta).open();

    // A stop: its message was shown and nothing went to the bank, so the titles keep their
    // remittance type; only the notice goes.
    const auto interrompe = [&] { LBL_AvisoRemessa->hide(); };
    // The closing steps, after a generated file, after a cancelled file dialog and after the web
    // road's batch. They once ran on every way out, and a refused remittance stamped its titles
    // as sent.
    const auto fecha = [&] {
        LBL_AvisoRemessa->hide();
        // After a recorded generation this finds DATA_ENVIO filled and closes the remittance to
        // further changes.
        AtualizaBotoes();
        GravaTipoRemessaTitulos(Global_Library->DBXConnection, chave, conta);
    };
    // Looked up for the remittance's own account, whatever account the console has selected. "PA"
    // is the automatic mode and "PM" the manual one.
    const QString tipoRemessa = BuscaTipoRemessa(banco(), conta);
    if (tipoRemessa == u"PM" || tipoRemessa == u"PA") {
        // Whatever leaves EnviaPlugBoleto by exception must still take the notice down. It is
        // thrown on afterwards, so fecha is skipped and the titles are not stamped.
        try {
            EnviaPlugBoleto(chave, empresa, tipoRemessa == u"PA");
        } catch (...) {
            interrompe();
            throw;
        }
        fecha();
        return;
    }

    // Copied again from the radio, since defineLayout returns without doing it when the row has no
    // account.
    Geracao.indiceLayout = indiceLayout();
    // Bank and layout together pick the query, and any choice other than the two named banks'
    // queries falls back to qryRemessaCNAB400. The flag is kept apart because it also governs the
    // extra parameter and the homologation check.
    const ConsultaRemessa escolha = ConsultaDoBanco(codigoBanco, Geracao.indiceLayout);
    const bool cnab400 = escolha == ConsultaRemessa::CNAB400;
    platform::Query* consulta = escolha == ConsultaRemessa::ArquivoItau ? Q_ArquivoItau
                              : escolha == ConsultaRemessa::ArquivoReal ? Q_ArquivoReal
                                                                       : qryRemessaCNAB400;
    consulta->close();
    consulta->bind(QStringLiteral("SEQUENCIAL_REMESSA"), chave);
    // The bank code is bound only for the CNAB400 choice.
    if (cnab400) consulta->bind(QStringLiteral("CODIGO_BANCO"), codigoBanco);
    AbreConsultaRemessa(*consulta);
    // A remittance without rows would give a file of headers only, recorded as sent.
    if (consulta->isEmpty()) {
        ExibeMensagem(QStringLiteral("A remessa não tem títulos a enviar. Nenhum arquivo foi gerado."), TtipoMensagem::erro);
        interrompe();
        return;
    }
    // The column is looked up with findField because a query may not have it; without it, the
    // account's file goes through the ordinary writers.
    const platform::Field* componenteCampo = consulta->findField(QStringLiteral("UTILIZA_COBREBEMX"));
    const bool componente = componenteCampo && componenteCampo->asFloat() != 0;

    const QString pastaEmpresa = texto(Q_Parametros->isEmpty() ? QVariant() : Q_Parametros->field(QStringLiteral("DIRETORIO_REMESSA")).value());
    // Gathers all that the proposed name is built from: names kept on the remittance, the bank's
    // prefix and extension rules, the date and the count for the day. Without a bank row the
    // prefix and extension members keep their initial values.
    NomeRemessa n;
    n.nomeArquivo = texto(remessa.field(QStringLiteral("NOME_ARQUIVO")).value());
    n.identificador = texto(remessa.field(QStringLiteral("IDENTIFICADOR_REMESSA")).value());
    n.identificadorSemExt = texto(remessa.field(QStringLiteral("IDENTIFICADOR_REMESSA_SEM_EXT")).value());
    if (!Q_Banco->isEmpty()) {
        n.prefixo = texto(Q_Banco->field(QStringLiteral("PREFIXO_REMESSA")).value());
        n.prefixoSemPonto = texto(Q_Banco->field(QStringLiteral("PREFIXO_REMESSA_SEM_PONTO")).value());
        n.extensao = texto(Q_Banco->field(QStringLiteral("EXTENSAO_REMESSA")).value());
        n.ignorarPrefixo = Q_Banco->field(QStringLiteral("IGNORAR_PREFIXO_REMESSA")).asFloat() != 0;
        n.ignorarExtensao = Q_Banco->field(QStringLiteral("IGNORAR_EXTENSAO_REMESSA")).asFloat() != 0;
    }
    n.data = dataRemessa;
    n.numerador = QuantidadeRemessasDia(banco(), chave);
    const QString proposto = NomeArquivoProposto(n);

    // An account with its own folder gets a dialog that asks for the name inside it. Without one,
    // a save dialog opens on a path built from the company's folder.
    const QString pastaConta = DiretorioRemessaConta(banco(), conta);
    bool aceito = false;
    QString resposta;
    if (!pastaConta.isEmpty()) {
        TF_ArquivoRemessaDetalheArquivo dialogo(this);
        dialogo.fDiretorioArquivo = pastaConta;
        dialogo.fNomeArquivo = proposto;
        aceito = platform::Dialogs::exec(dialogo) == QDialog::Accepted;
        resposta = dialogo.fNomeArquivo;
    } else {
        // On this road aceito stays false whatever the user does; only the returned path carries
        // the answer to EscolheArquivoRemessa.
        resposta = platform::Dialogs::saveFileName(this, QStringLiteral("Salvar Arquivo de Remessa"),
                                                   CaminhoSalvarProposto(pastaEmpresa, proposto), QString());
    }
    using Desfecho = ArquivoRemessaEscolhido::Desfecho;
    // The name from a previous attempt goes in as well, and the path that comes out replaces it.
    const ArquivoRemessaEscolhido arquivo = EscolheArquivoRemessa(pastaConta, aceito, resposta, nome_arquivo);
    nome_arquivo = arquivo.caminho;
    if (arquivo.desfecho == Desfecho::NomeRecusado || arquivo.desfecho == Desfecho::PastaInvalida) {
        platform::Messages::advertencia(arquivo.desfecho == Desfecho::NomeRecusado ? kNomeArquivoRecusado : kDiretorioInvalido);
        interrompe();
        return;
    }
    // The two refusals have already returned. What is left is either a file to generate or an
    // outcome such as a cancelled dialog, which goes to the last line.
    if (arquivo.desfecho == Desfecho::Gera) {
        // Must be set before either writer is called: GeraRemessaCobreBemX copies Geracao on entry
        // and takes the path from that copy.
        Geracao.nome_arquivo = nome_arquivo;
        bool gerado = false;
        if (componente) {
            gerado = GeraRemessaCobreBemX();
        } else {
            // The check reads the rows of qryRemessaCNAB400, so it applies to that choice and not
            // to the component's accounts. A refusal has already been explained to the user.
            if (cnab400 && !HomologacaoPermiteGerar()) {
                interrompe();
                return;
            }
            gerado = ExecutaRotinaRemessa(Geracao);
        }
        // Without a file the row is not touched, so the remittance stays open and can be generated
        // again.
        if (!gerado) {
            interrompe();
            return;
        }
        // From here on the remittance counts as sent. These values are written after the file
        // exists, so a failed generation cannot leave a DATA_ENVIO behind.
        if (remessa.state() != platform::DatasetState::Edit) remessa.edit();
        remessa.field(QStringLiteral("NOME_ARQUIVO")).setValue(nome_arquivo);
        remessa.field(QStringLiteral("USUARIO")).setValue(frame::UsuarioBanco(banco()));
        remessa.field(QStringLiteral("DATA_ENVIO")).setValue(QDate::currentDate());
        remessa.post();
        remessa.applyUpdates(-1);
        if (!arquivo.pastaNova.isEmpty() && confirmaPastaRemessa(arquivo.pastaNova))
            GravaDiretoriosRemessa(banco(), empresa, conta, arquivo.pastaNova);
        // Runs before close(), since it still updates the notice and the buttons of this window.
        fecha();
        close();
        return;
    }
    // Reached when no file was asked for: DATA_ENVIO is still empty and the window stays open.
    fecha();
}

// The web road: the remittance's instructions go to the boleto web service as one batch of the
// kind of the remittance (all its instructions are of one kind: the wizard made it so). A stop
// (its message shown), or a failure before the service took the batch, leaves the remittance as
// it was.
void TF_ArquivoRemessaDetalhe::EnviaPlugBoleto(double chave, double empresa, bool automatico)
{
    platform::Connection& b = banco();
    const auto modo = automatico ? boleto_web::ModoRemessaPlugBoleto::Automatico : boleto_web::ModoRemessaPlugBoleto::Manual;
    // Starts from the rows as they are in the database, without ticks or marks left in the grid.
    reabreInstrucoes();
    platform::ClientDataset& lista = *CDS_InstrucaoTitulo;
    lista.first();
    // The first row's instruction picks the road. With an empty list a null goes in, and the check
    // that follows decides what becomes of it.
    const QVariant ocorrencia = OcorrenciaPlugBoletoInstrucao(
        b, lista.isEmpty() ? QVariant() : lista.field(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).value());
    if (!TipoInstrucaoPlugBoletoCadastrado(b, ocorrencia)) {
        platform::Messages::advertencia(QStringLiteral("Esse Tipo de Instrução não esta Cadastrada! Verifique"));
        // Leaves the method before a client is created, so nothing has been sent. b_EnviarClick
        // hides its notice on the way out.
        platform::abortSilently();
    }
    boleto_web::ClientePlugBoleto cliente = boleto_web::PlugBoletoCriaHTTP();
    const int codigo = ocorrencia.toInt();
    // 98 and 99 are sent as batches of title ids, by PlugBoletoEnviaBaixa and
    // PlugBoletoEnviaRemessa; every other code goes through the list as an alteration.
    if (codigo != 98 && codigo != 99) {
        PlugBoletoEnviaAlteracao(cliente, b, lista, codigo, modo);
    } else {
        // The titles of the list's rows (their ids come once each, in key order); the batch
        // follows the kind of the list's last row.
        QList<double> titulos;
        for (lista.first(); !lista.eof(); lista.next()) titulos.append(lista.field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat());
        // The walk above ended past the last row, so the cursor has to be put back on a row before
        // a field is read.
        lista.last();
        const int ultima = OcorrenciaPlugBoletoInstrucao(b, lista.field(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).value()).toInt();
        // With no ids, neither batch call is made.
        const QStringList ids = IdsIntegracaoTitulos(b, titulos);
        if (ultima == 98 && !ids.isEmpty())
            PlugBoletoEnviaBaixa(cliente, b, ids, qint64(chave), modo, int(empresa));
        else if (ultima == 99 && !ids.isEmpty())
            boleto_web::PlugBoletoEnviaRemessa(cliente, b, ids, qint64(chave), int(empresa), modo);
    }
    // The remittance as the service left it, and the console's list read again.
    AtualizaSituacaoRemessa();
    releLista(chave);
}

// The console's list read again, staying on the remittance the form goes on showing.
void TF_ArquivoRemessaDetalhe::releLista(const QVariant& chave)
{
    // Reopening loses the position, so the row is located again by its key before
    // reabreInstrucoes, which takes the remittance from the console's current row. The key can be
    // null when NovoPlugBoleto started from an empty list.
    platform::ClientDataset& remessas = *console_->Main_CDS;
    remessas.close();
    remessas.open();
    remessas.locate(QStringLiteral("SEQUENCIAL_REMESSA"), chave);
    reabreInstrucoes();
}

// Goes by the console's selected account, while b_EnviarClick asks about the account of the
// remittance itself.
bool TF_ArquivoRemessaDetalhe::ContaPlugBoleto()
{
    const QString tipo = console_->TipoParametrizacaoBoleto();
    return tipo == u"PM" || tipo == u"PA";
}

void TF_ArquivoRemessaDetalhe::B_NovoClick()
{
    // A web-service account's "Novo" is the wizard, which the data control opens instead of its
    // new row.
    if (ContaPlugBoleto()) return;
    frame::TCF_DetailGrid7::B_NovoClick();
}

// For other accounts it returns normally, and the data control goes on to insert its new row.
void TF_ArquivoRemessaDetalhe::NovoPlugBoleto()
{
    if (!ContaPlugBoleto()) return;
    // The wizard saves its own remittances; the list is read again to show them, and the silent
    // stop keeps the data control from inserting a blank one.
    const QVariant atual = console_->Main_CDS->isEmpty()
                               ? QVariant()
                               : console_->Main_CDS->field(QStringLiteral("SEQUENCIAL_REMESSA")).value();
    {
        // The inner block destroys the wizard before the list is read again.
        TF_RemessaPlugBoleto assistente(console_, this);
        platform::Dialogs::exec(assistente);
    }
    releLista(atual);
    // Has to come last, because nothing after it in this method would run.
    platform::abortSilently();
}

// The homologation check of the rows about to be written. Divergences refuse the generation:
// the user is told and shown the report of this check's divergences.
bool TF_ArquivoRemessaDetalhe::HomologacaoPermiteGerar()
{
    // Returns true only when the check ran to its end and found no divergence. It needs
    // qryRemessaCNAB400 and Q_Banco already open, as b_EnviarClick leaves them.
    VerificacaoHomologacao verificacao(banco());
    // The check's rows are removed however it ends, so that none outlives it.
    struct Limpa {
        // Declared after the check it refers to, so it is destroyed first, while that object is
        // still alive.
        VerificacaoHomologacao& v;
        ~Limpa()
        {
            // An exception leaving a destructor would end the program, so a failed clean-up is
            // swallowed here.
            try {
                v.LimpaDivergenciaHomologacao();
            } catch (const std::exception&) {
                // the failure that reaches the user is the one that stopped the generation
            }
        }
    } limpa{verificacao};
    // Holds the failure so that the divergences found before it can still be shown; it is thrown
    // again at the end.
    std::exception_ptr falha;
    try {
        verificacao.Valida(*qryRemessaCNAB400, *Q_Banco);
    } catch (...) {
        falha = std::current_exception();
    }
    // Asked after a failed check too: what it found is reported before its failure ends the click.
    const bool divergente = verificacao.ExisteDivergenciaHomologacao();
    if (divergente) {
        // The check's number limits the report to its own rows. The report runs inside this method
        // because those rows are removed on return.
        TF_Rel_DivergenciaHomologacaoRemessa relatorio(verificacao.Numero(), this);
        ExibeMensagem(QStringLiteral("Chave inválida! Não é possível gerar a remessa porque a parametrização "
                                     "homologada foi alterada!"), TtipoMensagem::erro);
        relatorio.Pr_ImprimeDivergenciaHomologacao();
    }
    // Comes before the return, so a check that broke off without divergences is not taken for
    // permission to generate.
    if (falha) std::rethrow_exception(falha);
    return !divergente;
}

// Turns mouse releases on the two labels into clicks. Returning true ends the event there;
// everything else goes to the base class.
bool TF_ArquivoRemessaDetalhe::eventFilter(QObject* watched, QEvent* event)
{
    // The file's name and the failures' message are links.
    if (watched == DBT_Arquivo && event->type() == QEvent::MouseButtonRelease) {
        // Guarded keeps an exception from the handler from travelling through Qt's event dispatch,
        // which does not support it.
        platform::Guarded([this] { DBT_ArquivoClick(); });
        return true;
    }
    // Without failures the message is plain text, and the release falls through to the base class.
    if (watched == LBL_Msgs && event->type() == QEvent::MouseButtonRelease && temFalhas_) {
        platform::Guarded([this] { EvMostraErrosRemessa(); });
        return true;
    }
    return frame::TCF_DetailGrid7::eventFilter(watched, event);
}

void TF_ArquivoRemessaDetalhe::closeEvent(QCloseEvent* event)
{
    // The base class goes first because it may refuse the close; a window that stays open must
    // keep its hold on the remittance.
    frame::TCF_DetailGrid7::closeEvent(event);
    // The remittance is no longer being built here: the clean-up may take it when it is empty.
    // (Releasing a lock this session does not hold only gives a warning from the server.)
    if (event->isAccepted() && console_ && console_->Main_CDS->active() && !console_->Main_CDS->isEmpty()) {
        // A console list that is closed or empty has been ruled out by now, but a row not yet
        // saved may still have no key, and then there is nothing to release.
        const QVariant chave = console_->Main_CDS->field(QStringLiteral("SEQUENCIAL_REMESSA")).value();
        if (!chave.isNull()) {
            // A failed release must not disturb the closing of the window, which has already been
            // accepted.
            try {
                LiberaRemessa(banco(), chave.toDouble());
            } catch (const std::exception&) {
                // the session keeps it until it ends
            }
        }
    }
}

} // namespace tulva::cob::remessa

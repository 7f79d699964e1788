// "Liquidação de Títulos": the settlement console's window, its criteria and settlement type.
#include "receivables/liquidacao/TF_Recebimento_Titulo.h"

#include "frame/Biblioteca.h"
#include "frame/Controles.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_PesquisaGlobal.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"
#include "receivables/ConsultaTitulo.h"
#include "receivables/devolucoes/ContextoDevolucao.h"
#include "receivables/liquidacao/RegrasRecebimento.h"
#include "receivables/liquidacao/AbaTitulosLiquidados.h"
#include "receivables/liquidacao/PostagemBanco.h"
#include "receivables/liquidacao/TF_Recebimento_Titulo_Banco.h"
#include "receivables/liquidacao/TF_Recebimento_Titulo_Banco_Detalhe.h"
#include "receivables/liquidacao/TF_Recebimento_Titulo_Cheque.h"
#include "receivables/liquidacao/TF_Recebimento_Titulo_Conversao.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace tulva::receivables::liquidacao {

namespace {

// Lists open titles by one of six criteria, stages the chosen ones in work_recebimento and hands
// them to the dialog of the chosen settlement type. Each criterion rebuilds the text of
// Q_Titulo_Aberto from a base text plus a condition and reopens it. b_baixarClick turns the rows
// picked there into amounts through ValoresStaging. From then on the titles travel through the
// staging table, which is why it is emptied before each run and its query restored to the staging
// text. In return mode, flagged by devolucao, the local company comes from the list's current row
// instead of the combo.
platform::Connection& banco() { return frame::DataModule_Library->Data_Base.connection(); }

void erro(const QString& texto) { platform::Messages::padrao(texto, QMessageBox::Critical); }

// The open titles of a company (0: every company the user may work with) of a local company;
// the companies permitted asked once each, not once a title. The list holds every title of its
// criteria, so it reads only the columns it shows, stages and filters on (SqlTitulosAbertos).
QString SqlTitulosAbertosConsole()
{
    return devolucoes::SqlTitulosAbertos(QStringLiteral(R"((CAST(:EMPRESA AS numeric) = 0 OR v.codigo_empresa = :EMPRESA)
     AND v.codigo_empresa_local = :LOCAL
     AND v.codigo_empresa IN (SELECT e.codigo_empresa FROM tulva_fis.empresa e
                               WHERE tulva.permissao_empresa(e.codigo_empresa) = 1))"));
}

// The conditions here open with AND because they are appended to a base text, which must therefore
// end inside its WHERE clause. The keys travel as one array parameter, so the text is the same for
// one title or fifty.
const QString kCondicaoChaves = QStringLiteral("\n AND sequencial_titulo_receber = ANY (CAST(:TITULOS AS numeric[]))");
// The cast to date keeps a title whose due date carries a time of day: one due at 14:00 on the
// final day is still inside the period.
const QString kCondicaoPeriodo = QStringLiteral("\n AND (CAST(data_vencimento AS date) BETWEEN :INICIAL AND :FINAL) ");
const QString kCondicaoCliente = QStringLiteral("\n AND codigo_cliente = :CODIGO ");
const QString kCondicaoRepresentante = QStringLiteral("\n AND codigo_representante = :CODIGO ");
// Month 0 switches the condition off. Any other value matches that month in every year, as the
// year is not tested.
const QString kCondicaoMes = QStringLiteral(
    "\n AND (CAST(:MES AS integer) = 0 OR EXTRACT(MONTH FROM data_vencimento) = CAST(:MES AS integer)) ");

// What the dialogs show of a settlement row besides its own columns (the row aliased
// work_recebimento): its title's, the account numbers of its account codes, the open value on its
// date, the additions and discounts summed.
const QString kColunasRegistro = QStringLiteral(R"(
       t.codigo_cliente, t.codigo_empenho, t.codigo_empresa, t.numero_titulo, t.data_vencimento,
       t.data_desconto, t.desconto, t.valor, t.codigo_representante, s.codigo_especie,
       a1.conta AS conta_ca1, a2.conta AS conta_ca2, d1.conta AS conta_cd1, d2.conta AS conta_cd2,
       tulva_fin_pkg_titulo_receber.valor_aberto(work_recebimento.sequencial_titulo_receber,
                                                 CAST(work_recebimento.data AS timestamp)) AS valor_aberto,
       coalesce(work_recebimento.acrescimo1 + work_recebimento.acrescimo2, 0) AS acrescimos,
       coalesce(work_recebimento.desconto1 + work_recebimento.desconto2, 0) AS descontos)");
// The title is joined inner and the rest left, so a row without a species or without accounts is
// still shown. The joins name work_recebimento, so whatever table they are attached to has to
// carry that alias.
const QString kJuncoesRegistro = QStringLiteral(R"(
  JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = work_recebimento.sequencial_titulo_receber
  LEFT JOIN tulva_fin.especie_titulo s ON s.sequencial_especie_titulo = t.sequencial_especie_titulo
  LEFT JOIN tulva_fis.conta_contabil a1 ON a1.codigo_conta_contabil = work_recebimento.conta_acrescimo1
  LEFT JOIN tulva_fis.conta_contabil a2 ON a2.codigo_conta_contabil = work_recebimento.conta_acrescimo2
  LEFT JOIN tulva_fis.conta_contabil d1 ON d1.codigo_conta_contabil = work_recebimento.conta_desconto1
  LEFT JOIN tulva_fis.conta_contabil d2 ON d2.codigo_conta_contabil = work_recebimento.conta_desconto2)");

// The session's staged titles with what the dialogs show of them.
const QString kSqlStaging = QStringLiteral("\nSELECT work_recebimento.*, t.codigo_indice, t.id_especie_cobranca,") + kColunasRegistro
                            + QStringLiteral("\n  FROM tulva_fin.work_recebimento") + kJuncoesRegistro + QStringLiteral(R"(
 WHERE work_recebimento.sequencial_movimento_bancario > 0 AND work_recebimento.sequencial_cheque_pre > 0
   AND work_recebimento.sequencial_titulo_receber > 0
 ORDER BY t.numero_titulo, work_recebimento.sequencial_titulo_receber)");

// A staged row by its three keys; an account is kept only for an amount other than 0.
const QString kChavesStaging = QStringLiteral(R"(
 WHERE sequencial_movimento_bancario = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO AND sequencial_cheque_pre = :OLD_SEQUENCIAL_CHEQUE_PRE
   AND sequencial_titulo_receber = :OLD_SEQUENCIAL_TITULO_RECEBER)");
// The three keys and the settlement type are not among the updated columns, so an edit cannot turn
// a row into another title's. The account rule tests the amount sent in the same update: with
// ACRESCIMO1 at 0, conta_acrescimo1 becomes NULL even if an account was chosen. The date is cut to
// midnight, as it is when the row is first staged.
const QString kModificaStaging = QStringLiteral(R"(
UPDATE tulva_fin.work_recebimento
   SET valor_bruto = CAST(:VALOR_BRUTO AS numeric), valor_liquido = CAST(:VALOR_LIQUIDO AS numeric),
       acrescimo1 = CAST(:ACRESCIMO1 AS numeric), acrescimo2 = CAST(:ACRESCIMO2 AS numeric),
       desconto1 = CAST(:DESCONTO1 AS numeric), desconto2 = CAST(:DESCONTO2 AS numeric),
       data = date_trunc('day', CAST(:DATA AS timestamp)), observacao = :OBSERVACAO,
       conta_acrescimo1 = CASE WHEN coalesce(CAST(:ACRESCIMO1 AS numeric), 0) = 0 THEN NULL ELSE CAST(:CONTA_ACRESCIMO1 AS numeric) END,
       conta_acrescimo2 = CASE WHEN coalesce(CAST(:ACRESCIMO2 AS numeric), 0) = 0 THEN NULL ELSE CAST(:CONTA_ACRESCIMO2 AS numeric) END,
       conta_desconto1 = CASE WHEN coalesce(CAST(:DESCONTO1 AS numeric), 0) = 0 THEN NULL ELSE CAST(:CONTA_DESCONTO1 AS numeric) END,
       conta_desconto2 = CASE WHEN coalesce(CAST(:DESCONTO2 AS numeric), 0) = 0 THEN NULL ELSE CAST(:CONTA_DESCONTO2 AS numeric) END)");

// Company 7 is shown with the prefix "(07) ". The text has no ORDER BY because the constructor
// appends one, after a UNION ALL in the case of the company list.
const QString kSqlEmpresas = QStringLiteral(R"(
SELECT codigo_empresa, '(' || lpad(CAST(codigo_empresa AS text), 2, '0') || ') ' || razao_social AS nome
  FROM tulva_fis.empresa
 WHERE tulva.permissao_empresa(codigo_empresa) = 1)");

// Binds a parameter the query's text holds; the texts differ by criterion.
void bindSe(platform::Query& q, const QString& nome, const QVariant& valor)
{
    // Parameter names are compared without regard to case. A name the text does not hold is
    // skipped in silence, so a misspelt one shows up as an unbound parameter at opening and not
    // here.
    if (q.paramNames().contains(nome, Qt::CaseInsensitive)) q.bind(nome, valor);
}

// An empty field gives 0, which the handlers below take as nothing typed.
double numeroDe(const QLineEdit* e) { return platform::numberOrZero(e->text().trimmed()); }

// The minimum date stands for "no date". The constructor gives the two period fields a blank
// special value text, which QDateEdit shows in place of its minimum.
void limpaData(QDateEdit* d) { d->setDate(d->minimumDate()); }

} // namespace

TF_Recebimento_Titulo::TF_Recebimento_Titulo(QWidget* parent) : TF_Single_Form(parent)
{
    using platform::Arrange, platform::at, platform::grow;
    setObjectName(QStringLiteral("F_Recebimento_Titulo"));
    setWindowTitle(QStringLiteral("Liquidação de Títulos"));
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    platform::Area corpo = ui.area(Corpo, Arrange::Column);

    Q_Titulo_Aberto = ui.query(QStringLiteral("Q_Titulo_Aberto"), SqlTitulosAbertosConsole());
    // The base text is kept because each criterion replaces the query's text. Lists are rebuilt
    // from this copy plus one condition, so conditions do not pile up from one search to the next.
    sql_anterior_titulo = Q_Titulo_Aberto->sql();
    // Set after opening, when the fields exist, and again at each opening because the text changes
    // with the criterion. findField may return null for a column the current text lacks, so the
    // pointer is tested.
    Q_Titulo_Aberto->afterOpen = [](platform::Dataset& d) {
        for (const char* nome : {"VALOR", "VALOR_RECEBIDO", "VALOR_ABERTO", "VALOR_ATUALIZADO", "ACRESCIMO1", "DESCONTO1"})
            if (platform::Field* f = d.findField(QString::fromLatin1(nome))) f->displayFormat = QStringLiteral("##,###,##0.00");
    };
    DS_Titulo_Aberto = ui.source(QStringLiteral("DS_Titulo_Aberto"), Q_Titulo_Aberto);
    Q_Recebimento_Titulo = ui.query(QStringLiteral("Q_Recebimento_Titulo"), kSqlStaging);
    // Edits stay in the dataset until they are applied through the update object set below. That
    // object has no insert statement: rows enter the staging through the plain INSERT of
    // b_baixarClick.
    Q_Recebimento_Titulo->setCachedUpdates(true);
    Upd_Recebimento_Titulo = new platform::UpdateSql(this);
    Upd_Recebimento_Titulo->setObjectName(QStringLiteral("Upd_Recebimento_Titulo"));
    Upd_Recebimento_Titulo->modifySql = kModificaStaging + kChavesStaging;
    Upd_Recebimento_Titulo->deleteSql = QStringLiteral("DELETE FROM tulva_fin.work_recebimento") + kChavesStaging;
    Q_Recebimento_Titulo->setUpdateObject(Upd_Recebimento_Titulo);
    // The local company is asked at each post and not captured now, because the choice, or in
    // return mode the current row, can change after construction.
    Q_Recebimento_Titulo->beforePost = [this](platform::Dataset& d) { DerivaContas(d, EmpresaLocal()); };
    Q_Recebimento_Titulo->afterOpen = [](platform::Dataset& d) {
        for (const char* nome : {"VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2", "VALOR",
                                 "VALOR_ABERTO", "ACRESCIMOS", "DESCONTOS"})
            if (platform::Field* f = d.findField(QString::fromLatin1(nome))) f->displayFormat = QStringLiteral("##,###,##0.00");
    };
    DS_Recebimento_Titulo = ui.source(QStringLiteral("DS_Recebimento_Titulo"), Q_Recebimento_Titulo);
    Q_Local = ui.query(QStringLiteral("Q_Local"), kSqlEmpresas + QStringLiteral("\n ORDER BY 2"));
    // Code 0 is the value the list's condition reads as every permitted company, so the extra
    // entry needs no special handling in the SQL.
    Q_Empresa = ui.query(QStringLiteral("Q_Empresa"),
                         kSqlEmpresas + QStringLiteral("\nUNION ALL SELECT 0, '(0) <Todas> '\n ORDER BY 2"));

    // The criteria panel.
    platform::Area topo = corpo.panel(QStringLiteral("Panel1"), Arrange::Grid);
    DBLookupComboBox1 = topo.make<platform::DBLookupComboBox>(QStringLiteral("DBLookupComboBox1"), QStringLiteral("&Local"), at(0, 1));
    DBLookupComboBox3 = topo.make<platform::DBLookupComboBox>(QStringLiteral("DBLookupComboBox3"), QStringLiteral("&Empresa"), at(0, 3));
    DataBase = topo.date(QStringLiteral("DataBase"), QStringLiteral("Da&ta Base"), at(0, 5));
    ComboBox1 = topo.combo(QStringLiteral("ComboBox1"), QStringLiteral("&Critério"), at(1, 1));
    // The order of these entries has to match the constants Chave, NumeroTitulo, Cliente, Periodo,
    // CodigoBarras and Representante, because the code compares currentIndex() with them. Moving
    // an entry would make the window search by another criterion than the one shown.
    ComboBox1->addItems({QStringLiteral("Chave"), QStringLiteral("Número Título"), QStringLiteral("Cliente"),
                         QStringLiteral("Período"), QStringLiteral("Código Barras"), QStringLiteral("Representante")});
    Edit1 = topo.lineEdit(QStringLiteral("Edit1"), {}, at(1, 3));
    Edit4 = topo.lineEdit(QStringLiteral("Edit4"), {}, at(1, 4));
    Edit2 = topo.lineEdit(QStringLiteral("Edit2"), {}, at(2, 1));
    b_cliente = topo.button(QStringLiteral("b_cliente"), QStringLiteral("..."), at(2, 2));
    Label2 = topo.label(QStringLiteral("Label2"), {}, at(2, 3));
    Label_Mes = topo.label(QStringLiteral("Label_Mes"), QStringLiteral("Mês &Vencimento"), at(2, 4));
    Edit_Mes = topo.make<QSpinBox>(QStringLiteral("Edit_Mes"), {}, at(2, 5));
    // 0 is a valid choice and means every month, as kCondicaoMes reads it.
    Edit_Mes->setRange(0, 12);
    Label_Mes->setBuddy(Edit_Mes);
    DateEdit1 = topo.date(QStringLiteral("DateEdit1"), {}, at(1, 5));
    DateEdit2 = topo.date(QStringLiteral("DateEdit2"), {}, at(1, 6));
    // The early minimum date doubles as the blank state that limpaData sets. Without the special
    // text the user would see 01/01/1900 in place of an empty field.
    for (QDateEdit* d : {DateEdit1, DateEdit2}) {
        d->setMinimumDate(QDate(1900, 1, 1));
        d->setSpecialValueText(QStringLiteral(" "));
    }
    b_executa = topo.button(QStringLiteral("b_executa"), QStringLiteral("Executa"), at(2, 6));
    topo.stretchColumn(3);
    Panel1 = topo.widget();
    // The panel's pop-up; its keys belong to the panel, so tab 2's F9 and a grid's Insert stay
    // their own.
    QMenu* criterios = ui.menu(QStringLiteral("PopupMenu1"));
    InsereTitulos1 = ui.item(criterios, QStringLiteral("InsereTitulos1"), QStringLiteral("Insere Títulos"), Qt::Key_Insert);
    ExecutaConsulta2 = ui.item(criterios, QStringLiteral("ExecutaConsulta2"), QStringLiteral("Executa Consulta"), Qt::Key_F9);
    // The actions are taken off the window and attached to the panel with a context limited to it
    // and its children. Just adding them to the panel would leave the window's own association in
    // place.
    for (QAction* a : {InsereTitulos1, ExecutaConsulta2}) {
        removeAction(a);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        Panel1->addAction(a);
    }
    Panel1->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* local = static_cast<platform::DBLookupComboBox*>(DBLookupComboBox1);
    auto* empresa = static_cast<platform::DBLookupComboBox*>(DBLookupComboBox3);
    for (platform::DBLookupComboBox* c : {local, empresa}) {
        c->keyField = QStringLiteral("CODIGO_EMPRESA");
        c->listField = QStringLiteral("NOME");
    }
    local->setListSource(ui.source(QStringLiteral("DS_Local"), Q_Local));
    empresa->setListSource(ui.source(QStringLiteral("DS_Empresa"), Q_Empresa));

    // Tab 1: the open titles and the settlement type.
    PageControl1 = corpo.tabs(QStringLiteral("PageControl1"), grow());
    platform::Area pendentes = corpo.page(PageControl1, QStringLiteral("TabSheet1"), QStringLiteral("Títulos Pendentes"), Arrange::Column);
    TabSheet1 = pendentes.widget();
    platform::Area tipo = pendentes.nested(Arrange::Row);
    Edit3 = tipo.lineEdit(QStringLiteral("Edit3"), QStringLiteral("T&ipo Baixa"));
    b_tipobaixa = tipo.button(QStringLiteral("b_tipobaixa"), QStringLiteral("..."));
    Label4 = tipo.label(QStringLiteral("Label4"), {});
    tipo.stretch();
    b_baixar = tipo.button(QStringLiteral("b_baixar"), QStringLiteral("&Baixar"));
    DBGrid3 = pendentes.grid(QStringLiteral("DBGrid3"), DS_Titulo_Aberto,
                             {
                                 {QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa"), 60},
                                 {QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QStringLiteral("Chave"), 70},
                                 {QStringLiteral("CODIGO_ESPECIE"), QStringLiteral("Espécie"), 60},
                                 {QStringLiteral("NUMERO_TITULO"), QStringLiteral("Título"), 90},
                                 {QStringLiteral("DESCRICAO"), QStringLiteral("Favorecido"), 220},
                                 {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("Vencimento"), 80},
                                 {QStringLiteral("VALOR"), QStringLiteral("Valor"), 90},
                                 {QStringLiteral("VALOR_ABERTO"), QStringLiteral("Valor Aberto"), 90, {}, false, true,
                                  QColor(240, 251, 255)},
                                 {QStringLiteral("VALOR_ATUALIZADO"), QStringLiteral("Valor Atualizado"), 100, {}, false, true,
                                  QColor(250, 247, 192)},
                             },
                             grow());
    DBGrid3->setReadOnly(true);
    platform::Area liquidados = corpo.page(PageControl1, QStringLiteral("TabSheet2"), QStringLiteral("Títulos Liquidados"), Arrange::Column);
    TabSheet2 = liquidados.widget();
    Liquidados = new AbaTitulosLiquidados(this, TabSheet2);
    b_detalhes = AdicionaBotao(QStringLiteral("b_detalhes"), QStringLiteral("&Detalhes"), {}, B_Sair);

    ui.on(Edit1, &QLineEdit::editingFinished, [this] { Edit1Exit(); });
    ui.on(Edit4, &QLineEdit::editingFinished, [this] { Edit4Exit(); });
    ui.on(Edit2, &QLineEdit::editingFinished, [this] { Edit2Exit(); });
    ui.on(Edit3, &QLineEdit::editingFinished, [this] { Edit3Exit(); });
    ui.on(Edit_Mes, &QSpinBox::editingFinished, [this] { b_executaClick(); });
    // activated fires when the user picks an entry and not on setCurrentIndex, so code that
    // changes the criterion has to call ComboBox1Change itself, as FormShow does.
    ui.on(ComboBox1, &QComboBox::activated, [this] { ComboBox1Change(); });
    ui.on(DBLookupComboBox1, &QComboBox::activated, [this] { DBLookupComboBox1Exit(); });
    ui.on(DataBase, &QDateEdit::editingFinished, [this] { DataBaseExit(); });
    ui.on(b_executa, [this] { b_executaClick(); });
    ui.on(InsereTitulos1, [this] { InsereTitulos1Click(); });
    ui.on(ExecutaConsulta2, [this] { ExecutaConsulta2Click(); });
    ui.on(b_detalhes, [this] { b_detalhesClick(); });
    ui.on(b_cliente, [this] { b_clienteClick(); });
    ui.on(b_tipobaixa, [this] { b_tipobaixaClick(); });
    // Edit2 and Edit3 are watched for F3, which opens their search dialogs in eventFilter.
    Edit2->installEventFilter(this);
    Edit3->installEventFilter(this);
    DBGrid3->onTitleClick = [](platform::DBGrid& grade, int coluna) { frame::OrdenaPorColuna(grade, coluna); };
    ui.on(b_baixar, [this] { b_baixarClick(); });
    ui.on(PageControl1, &QTabWidget::currentChanged, [this] { PageControl1Change(); });

    // A new console starts this session's staging empty.
    banco().execute(QStringLiteral("DELETE FROM tulva_fin.work_recebimento"));
    Q_Local->open();
    Q_Empresa->open();
    resize(900, 560);
}

// The beforePost callback captures this. Clearing the callbacks first keeps a query that is closed
// or freed later in the teardown from calling into a window already partly destroyed.
TF_Recebimento_Titulo::~TF_Recebimento_Titulo()
{
    Q_Titulo_Aberto->afterOpen = nullptr;
    Q_Recebimento_Titulo->afterOpen = nullptr;
    Q_Recebimento_Titulo->beforePost = nullptr;
}

// Builds the same columns as the staging query for a row of another table, by giving that table
// the alias work_recebimento. Table and condition are joined into the text as SQL, so values
// belong in parameters that the caller binds.
QString TF_Recebimento_Titulo::SqlRegistroLiquidacao(const QString& tabela, const QString& condicao)
{
    // A posted row has no remark: the column stays for the dialog, empty.
    return QStringLiteral("\nSELECT work_recebimento.*, CAST(NULL AS varchar) AS observacao,") + kColunasRegistro
           + QStringLiteral("\n  FROM ") + tabela + QStringLiteral(" work_recebimento") + kJuncoesRegistro
           + QStringLiteral("\n WHERE ") + condicao;
}

// Q_Recebimento_Titulo can be given another text or update object, for instance one from
// SqlRegistroLiquidacao. This puts both staging ones back; when both are already in place it
// returns at once and leaves an open query open. The query is closed before its text changes.
void TF_Recebimento_Titulo::RestauraStaging()
{
    if (Q_Recebimento_Titulo->sql() == kSqlStaging && Q_Recebimento_Titulo->updateObject() == Upd_Recebimento_Titulo) return;
    Q_Recebimento_Titulo->close();
    Q_Recebimento_Titulo->setSql(kSqlStaging);
    Q_Recebimento_Titulo->setUpdateObject(Upd_Recebimento_Titulo);
}

// Staged rows are inserted by a plain statement on the connection, which an open dataset does not
// notice. Closing and opening makes it read them.
void TF_Recebimento_Titulo::AbreStaging()
{
    Q_Recebimento_Titulo->close();
    Q_Recebimento_Titulo->open();
}

// Selects the entry whose code equals codigo. The codes are compared as doubles, so differing
// numeric types in the two variants do not matter. A null or unknown code returns false and leaves
// the current choice as it was.
bool TF_Recebimento_Titulo::EscolheEmpresa(QComboBox* combo, const QVariant& codigo)
{
    for (int i = 0; i < combo->count(); ++i)
        if (!codigo.isNull() && combo->itemData(i).toDouble() == codigo.toDouble()) {
            combo->setCurrentIndex(i);
            return true;
        }
    return false;
}

QVariant TF_Recebimento_Titulo::EscolhaLocal() const { return DBLookupComboBox1->currentData(); }
// No choice counts as 0, the code for every company, so the SQL conditions always get a number to
// compare.
QVariant TF_Recebimento_Titulo::EscolhaEmpresa() const
{
    const QVariant e = DBLookupComboBox3->currentData();
    return e.isNull() ? QVariant(0) : e;
}

// Outside return mode this is the combo's choice. In return mode it is the local company of the
// list's current row, and an empty value while the list is closed or empty; a caller that needs it
// must ask before closing the list.
QVariant TF_Recebimento_Titulo::EmpresaLocal() const
{
    if (!devolucao) return EscolhaLocal();
    if (!Q_Titulo_Aberto->active() || Q_Titulo_Aberto->isEmpty()) return {};
    return Q_Titulo_Aberto->field(QStringLiteral("CODIGO_EMPRESA_LOCAL")).value();
}

void TF_Recebimento_Titulo::FormShow()
{
    TF_Single_Form::FormShow();
    PageControl1->setCurrentIndex(0);
    // In return mode the list is run at once, so the criterion and its fields have to be set
    // before the form is shown. Otherwise the window starts on the key criterion with the list
    // closed and nothing to settle.
    if (devolucao) {
        b_executaClick();
    } else {
        EscolheEmpresa(DBLookupComboBox1, frame::EmpresaAtual(banco()));
        EscolheEmpresa(DBLookupComboBox3, 0);
        DataBase->setDate(frame::DataServidor(banco()).date());
        ComboBox1->setCurrentIndex(Chave);
        // Called by hand because setCurrentIndex does not fire the activated signal. It also
        // closes the list and shows the fields of the key criterion.
        ComboBox1Change();
        b_detalhes->setEnabled(false);
        b_baixar->setEnabled(false);
    }
    // The starting value for DataBaseExit, which reopens the list when the date differs from this
    // one.
    v_data_base = DataBase->date();
    const platform::Result r = banco().exec(
        QStringLiteral("SELECT cancelar_liquidacao FROM tulva_rh.funcionario WHERE upper(username) = upper(:usuario)"),
        {{QStringLiteral("usuario"), frame::UsuarioBanco(banco())}});
    // A user without an employee row, or with a NULL there, gets 0.
    permite_cancelar = r.rowCount() > 0 ? r.value(0, 0).toInt() : 0;
    if (!devolucao) DataBase->setFocus();
    // Printing belongs to a conversion's row: hidden until the settled list shows one.
    Liquidados->B_Imprime->hide();
}

// The criteria share fields: title number and bar code use Edit4, customer and agent use Edit2
// with its name label and the month. The execute button shows for the criteria that run a search;
// the others add one title at a time. ExecutaConsulta2Click relies on this visibility.
void TF_Recebimento_Titulo::mostraCriterio()
{
    const int c = ComboBox1->currentIndex();
    const bool chave = c == Chave, numero = c == NumeroTitulo || c == CodigoBarras;
    const bool pessoa = c == Cliente || c == Representante, periodo = c == Periodo;
    Edit1->setVisible(chave);
    Edit4->setVisible(numero);
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, Edit2, b_cliente, Edit_Mes, Label_Mes}) w->setVisible(pessoa);
    DateEdit1->setVisible(periodo);
    DateEdit2->setVisible(periodo);
    b_executa->setVisible(pessoa || periodo);
}

void TF_Recebimento_Titulo::ComboBox1Change()
{
    // The gathered keys belong to the former criterion. Without this, the next title typed would
    // bring the old ones back into the list.
    clausula_in_titulo.clear();
    // With the list closed, TitulosEscolhidos returns nothing, so rows found under the former
    // criterion cannot be settled.
    Q_Titulo_Aberto->close();
    b_detalhes->setEnabled(false);
    mostraCriterio();
    switch (ComboBox1->currentIndex()) {
    case Chave: Edit1->clear(); break;
    case NumeroTitulo:
    case CodigoBarras: Edit4->clear(); break;
    case Cliente:
    case Representante:
        Label2->clear();
        Edit2->clear();
        break;
    case Periodo:
        limpaData(DateEdit1);
        limpaData(DateEdit2);
        break;
    default: break;
    }
}

// Reopens the list with the base text plus the given condition. Parameters are cleared after the
// text is set and bound afresh, so none is carried over from the previous criterion. The key array
// is bound just when the condition names it.
void TF_Recebimento_Titulo::abreLista(const QString& condicoes)
{
    platform::Query& q = *Q_Titulo_Aberto;
    q.close();
    q.setSql(sql_anterior_titulo + condicoes);
    q.clearParams();
    bindSe(q, QStringLiteral("EMPRESA"), EscolhaEmpresa());
    bindSe(q, QStringLiteral("LOCAL"), EscolhaLocal());
    bindSe(q, QStringLiteral("DATA_BASE"), DataBase->date());
    bindSe(q, QStringLiteral("TITULOS"), platform::arrayLiteral(QVariantList(clausula_in_titulo.begin(), clausula_in_titulo.end())));
    q.open();
}

void TF_Recebimento_Titulo::adicionaTitulo(const QVariant& chave)
{
    // A key typed twice is kept once: 10, 25 and 10 again give the list 10, 25. The whole list is
    // then read again, so each entry adds its title to those already shown. The list's own
    // conditions still apply, so a gathered key does not guarantee a visible row.
    if (!clausula_in_titulo.contains(chave.toDouble())) clausula_in_titulo << chave.toDouble();
    abreLista(kCondicaoChaves);
    atualizaDetalhes();
}

// Runs on Enter and on leaving the field, as editingFinished fires for both. An unknown, settled
// or other company's key is reported, the focus returns to the field and Abort stops the caller,
// so InsereTitulos1Click ends there too.
void TF_Recebimento_Titulo::Edit1Exit()
{
    const double chave = numeroDe(Edit1);
    if (chave == 0) return;
    const platform::Result r = banco().exec(QStringLiteral(R"(
SELECT sequencial_titulo_receber FROM tulva_fin.titulo_receber
 WHERE sequencial_titulo_receber = :chave
   AND (CAST(:empresa AS numeric) = 0 OR codigo_empresa = :empresa)
   AND codigo_empresa_local = :local
   AND data_baixa IS NULL)"),
                                            {{QStringLiteral("chave"), chave},
                                             {QStringLiteral("empresa"), EscolhaEmpresa()},
                                             {QStringLiteral("local"), EmpresaLocal()}});
    if (r.rowCount() == 0) {
        erro(QStringLiteral("Título receber inexistente nesta empresa ou já liquidado !"));
        Edit1->setFocus();
        throw platform::Abort();
    }
    adicionaTitulo(r.value(0, 0));
    // Emptied so that the editingFinished of leaving the field finds 0 and returns without a
    // second search. With the focus kept here, keys can be typed one after another.
    Edit1->clear();
    Edit1->setFocus();
}

// Title number and bar code share this handler, which differs by the column searched and the
// message. When a number is repeated among the company's titles, the one with the lowest key is
// taken. As in Edit1Exit, a failed search throws Abort and a successful one empties the field for
// the next.
void TF_Recebimento_Titulo::Edit4Exit()
{
    const QString numero = Edit4->text().trimmed();
    if (numero.isEmpty()) return;
    const bool barras = ComboBox1->currentIndex() == CodigoBarras;
    // The bank's number finds settled titles too: whether one is listed is the open list's say.
    const platform::Result r = banco().exec(barras ? QStringLiteral(R"(
SELECT sequencial_titulo_receber FROM tulva_fin.titulo_receber
 WHERE numero_titulo_banco = :numero
   AND (CAST(:empresa AS numeric) = 0 OR codigo_empresa = :empresa)
   AND codigo_empresa_local = :local
 ORDER BY sequencial_titulo_receber LIMIT 1)")
                                                   : QStringLiteral(R"(
SELECT sequencial_titulo_receber FROM tulva_fin.titulo_receber
 WHERE numero_titulo = :numero
   AND (CAST(:empresa AS numeric) = 0 OR codigo_empresa = :empresa)
   AND codigo_empresa_local = :local
   AND data_baixa IS NULL
 ORDER BY sequencial_titulo_receber LIMIT 1)"),
                                            {{QStringLiteral("numero"), numero},
                                             {QStringLiteral("empresa"), EscolhaEmpresa()},
                                             {QStringLiteral("local"), EmpresaLocal()}});
    if (r.rowCount() == 0) {
        erro(barras ? QStringLiteral("Título receber inexistente nesta empresa!")
                    : QStringLiteral("Título receber inexistente nesta empresa ou já liquidado!"));
        Edit4->setFocus();
        throw platform::Abort();
    }
    adicionaTitulo(r.value(0, 0));
    Edit4->clear();
    Edit4->setFocus();
}

// Insert acts on the criteria that gather titles one by one; for customer, agent and period it
// does nothing.
void TF_Recebimento_Titulo::InsereTitulos1Click()
{
    switch (ComboBox1->currentIndex()) {
    case Chave: Edit1Exit(); break;
    case NumeroTitulo:
    case CodigoBarras: Edit4Exit(); break;
    default: break;
    }
}

void TF_Recebimento_Titulo::ExecutaConsulta2Click()
{
    // The button is hidden for the criteria that gather titles by key or number, so F9 is ignored
    // there.
    if (b_executa->isVisible()) b_executaClick();
}

// Shows the name for the code typed. A code that finds no name leaves the label empty and raises
// no error; the search itself uses the code, not the label.
void TF_Recebimento_Titulo::Edit2Exit()
{
    const bool cliente = ComboBox1->currentIndex() == Cliente;
    const QVariant nome = frame::BuscaValor(banco(), cliente ? QStringLiteral("tulva_fin.cliente") : QStringLiteral("tulva_fin.representante"),
                                            QStringLiteral("razao_social"),
                                            cliente ? QStringLiteral("codigo_cliente") : QStringLiteral("codigo_representante"),
                                            numeroDe(Edit2));
    Label2->setText(nome.toString());
}

void TF_Recebimento_Titulo::b_executaClick()
{
    platform::Query& q = *Q_Titulo_Aberto;
    q.close();
    // The text is emptied before the criteria are tested. If the customer or agent code is
    // missing, or the dates are refused, the query stays without text, and Reativa_Sql uses that
    // to tell that there is nothing to reopen.
    q.setSql(QString());
    const QString texto = devolucao ? devolucoes::SqlTitulosAbertosRecebimento() : sql_anterior_titulo;
    // Return mode: the return's company, and any of its local companies unless one is chosen.
    const QVariant empresa = devolucao && contexto && EscolhaEmpresa().toDouble() == 0 ? QVariant(contexto->codigoEmpresa)
                                                                                       : EscolhaEmpresa();
    QVariant local = EscolhaLocal();
    if (devolucao && local.toDouble() == 0) local = QVariant();
    const int c = ComboBox1->currentIndex();
    // Whatever is not customer or agent is treated as a period here. That covers return mode too,
    // where FormShow calls this without choosing a criterion.
    if (c != Cliente && c != Representante) {
        // Equal dates are accepted and search a single day. Two blank fields are also equal, both
        // holding 1 January 1900, so they search that day instead of raising the message.
        if (DateEdit2->date() >= DateEdit1->date()) {
            q.setSql(texto + kCondicaoPeriodo);
            bindSe(q, QStringLiteral("INICIAL"), DateEdit1->date());
            bindSe(q, QStringLiteral("FINAL"), DateEdit2->date());
            bindSe(q, QStringLiteral("EMPRESA"), empresa);
            bindSe(q, QStringLiteral("LOCAL"), local);
            bindSe(q, QStringLiteral("DATA_BASE"), DataBase->date());
            q.open();
        } else {
            erro(QStringLiteral("Data Inicial não pode ser maior que Data Final !"));
            limpaData(DateEdit1);
            DateEdit1->setFocus();
        }
    } else if (numeroDe(Edit2) != 0) {
        q.setSql(texto + (c == Cliente ? kCondicaoCliente : kCondicaoRepresentante) + kCondicaoMes);
        bindSe(q, QStringLiteral("CODIGO"), numeroDe(Edit2));
        bindSe(q, QStringLiteral("EMPRESA"), empresa);
        bindSe(q, QStringLiteral("LOCAL"), local);
        bindSe(q, QStringLiteral("MES"), Edit_Mes->value());
        bindSe(q, QStringLiteral("DATA_BASE"), DataBase->date());
        q.open();
    }
    // The list is on the first tab, so the search brings it to the front even when started
    // elsewhere.
    PageControl1->setCurrentIndex(0);
    atualizaDetalhes();
}

// Runs a posting inside a unit opened by the caller and commits it if nothing is thrown. A
// platform::Error is shown and turned into false with the unit uncommitted, so a dialog can stay
// open for a correction; an exception of another type passes through. The list is read again after
// the commit, so it reflects what was posted.
bool TF_Recebimento_Titulo::ConcluiLiquidacao(platform::Transaction& unidade, const std::function<void()>& posta)
{
    try {
        posta();
    } catch (const platform::Error& e) {
        const QString texto = QString::fromUtf8(e.what());
        // The severity is taken from the text: messages starting with "Valores", such as the
        // totals mismatch of PostaConversao, are shown as warnings. Rewording such a message
        // changes its icon.
        platform::Messages::padrao(texto, texto.startsWith(QStringLiteral("Valores")) ? QMessageBox::Warning : QMessageBox::Critical);
        return false;
    }
    unidade.commit();
    Reativa_Sql();
    return true;
}

// Reads the current list again. Outside the period criterion the text and its bound values are
// reused as they stand, so a changed value has to be bound before the call. For a period the text
// is rebuilt and bound from the fields.
void TF_Recebimento_Titulo::Reativa_Sql()
{
    platform::Query& q = *Q_Titulo_Aberto;
    if (ComboBox1->currentIndex() != Periodo) {
        if (q.sql().isEmpty()) return; // nothing gathered yet
        q.close();
        q.open();
    } else {
        // Read before the close: in return mode EmpresaLocal takes the value from the open list's
        // current row and would come back empty afterwards.
        const QVariant local = EmpresaLocal();
        q.close();
        q.setSql(sql_anterior_titulo + kCondicaoPeriodo);
        bindSe(q, QStringLiteral("INICIAL"), DateEdit1->date());
        bindSe(q, QStringLiteral("FINAL"), DateEdit2->date());
        bindSe(q, QStringLiteral("EMPRESA"), EscolhaEmpresa());
        bindSe(q, QStringLiteral("LOCAL"), local);
        bindSe(q, QStringLiteral("DATA_BASE"), DataBase->date());
        q.open();
    }
    atualizaDetalhes();
}

void TF_Recebimento_Titulo::atualizaDetalhes()
{
    // Details need a current row on the first tab; the settled tab leaves the button disabled
    // here.
    b_detalhes->setEnabled(PageControl1->currentIndex() == 0 && Q_Titulo_Aberto->active() && !Q_Titulo_Aberto->isEmpty());
}

void TF_Recebimento_Titulo::DataBaseEnter() { v_data_base = DataBase->date(); }

// Leaving the field without a change does not read the list again. The new date is bound before
// Reativa_Sql because, outside the period criterion, that method reopens the query without binding
// anything.
void TF_Recebimento_Titulo::DataBaseExit()
{
    if (DataBase->date() == v_data_base) return;
    v_data_base = DataBase->date();
    bindSe(*Q_Titulo_Aberto, QStringLiteral("DATA_BASE"), v_data_base);
    Reativa_Sql();
}

void TF_Recebimento_Titulo::DBLookupComboBox1Exit()
{
    // Choosing a local company also selects it as the company, unless the focus is already on one
    // of the date fields. If it is not in the company list, the current choice stays.
    if (QWidget* f = focusWidget(); f == DataBase || f == DateEdit1 || f == DateEdit2) return;
    EscolheEmpresa(DBLookupComboBox3, EscolhaLocal());
}

// Validates the settlement type, shows its description and keeps its letter in v_tipo_baixa, which
// b_baixarClick uses to pick the dialog. A code of 0 disables the settle button and returns
// quietly; an unusable code ends in Abort, which also stops a caller such as b_baixarClick.
void TF_Recebimento_Titulo::Edit3Exit()
{
    const double codigo = numeroDe(Edit3);
    if (codigo == 0) {
        b_baixar->setEnabled(false);
        return;
    }
    // Used in both lookups, so a type that is not for receivables, or that the user may not use,
    // is treated like an unknown code.
    const QString condicao = QStringLiteral("RECEBER = 1 AND tulva_fin_pkg_tipo_baixa.permissao_usuario(codigo_tipo_baixa) = 1");
    Label4->setText(frame::BuscaValor(banco(), QStringLiteral("tulva_fin.tipo_baixa"), QStringLiteral("descricao"),
                                      QStringLiteral("codigo_tipo_baixa"), codigo, condicao)
                        .toString());
    v_tipo_baixa = frame::BuscaValor(banco(), QStringLiteral("tulva_fin.tipo_baixa"), QStringLiteral("tipo"),
                                     QStringLiteral("codigo_tipo_baixa"), codigo, condicao)
                       .toString()
                       .trimmed()
                       .toUpper();
    // No message here: the failed description lookup has already left the label empty, which is
    // what the user sees.
    if (v_tipo_baixa.isEmpty()) {
        b_baixar->setEnabled(false);
        throw platform::Abort();
    }
    // contains() alone would also accept a run of letters, such as "BC", so the length is tested
    // as well.
    if (QStringLiteral("BCDFNV").contains(v_tipo_baixa) && v_tipo_baixa.size() == 1) {
        b_baixar->setEnabled(true);
        // Bank, cheque and conversion settle several marked titles; the others the current one.
        DBGrid3->setMultiSelect(QStringLiteral("BCV").contains(v_tipo_baixa));
        return;
    }
    platform::Messages::padrao(QStringLiteral("Tipo de baixa inválida !") + QChar(13)
                                   + QStringLiteral("Só serão permitidas os tipos de baixa 'Cheque Pré-Datado', 'Banco', "
                                                    "'Cancelamento', 'Desconto Folha', 'Conversão' e 'A Vista'."),
                               QMessageBox::Information);
    b_baixar->setEnabled(false);
    Edit3->setFocus();
    throw platform::Abort();
}

// The 2 passed to Open is the position of the code among the selected columns, so the code must
// stay second in both texts. The tables spell one column differently, nome_fantazia in cliente and
// nome_fantasia in representante. A null code means nothing was picked, and the field is left
// alone.
void TF_Recebimento_Titulo::b_clienteClick()
{
    const bool cliente = ComboBox1->currentIndex() == Cliente;
    const QString sql = cliente ? QStringLiteral(R"(
SELECT razao_social AS "Razão Social", codigo_cliente AS "Código", nome_fantazia AS "Fantasia" FROM tulva_fin.cliente)")
                                : QStringLiteral(R"(
SELECT razao_social AS "Razão Social", codigo_representante AS "Código", nome_fantasia AS "Fantasia"
  FROM tulva_fin.representante)");
    QVariant codigo;
    frame::TF_PesquisaGlobal2 pesquisa(this);
    pesquisa.Open(sql, 2, codigo, frame::pgWordSearch);
    if (codigo.isNull()) return;
    Edit2->setText(codigo.toString());
    Edit2Exit();
}

// The filter repeats the conditions of Edit3Exit and the six letters it accepts, so a type picked
// here passes the check that follows. A letter added in one place has to be added in the other.
void TF_Recebimento_Titulo::b_tipobaixaClick()
{
    const QVariant codigo = frame::PesquisaPalavra(QStringLiteral(R"(
SELECT descricao AS "Descrição", codigo_tipo_baixa AS "Código",
       CASE tipo WHEN 'C' THEN 'Cheque Pré-Datado' WHEN 'B' THEN 'Banco' WHEN 'N' THEN 'Cancelamento'
                 WHEN 'F' THEN 'Desconto Folha' WHEN 'D' THEN 'A Vista' WHEN 'V' THEN 'Conversão' END AS "Tipo"
  FROM tulva_fin.tipo_baixa
 WHERE upper(descricao) LIKE :wordsearch
   AND tipo IN ('C', 'B', 'N', 'D', 'F', 'V')
   AND receber = 1
   AND tulva_fin_pkg_tipo_baixa.permissao_usuario(codigo_tipo_baixa) = 1
 ORDER BY descricao)"),
                                                   {}, 2);
    if (codigo.isNull()) return;
    Edit3->setText(codigo.toString());
    Edit3Exit();
}

// F3 opens the search that belongs to the field. The handlers can throw Abort, and an exception
// must not travel through Qt's event delivery, so they run inside Guarded. Returning true keeps
// the key from being handled again by the field.
bool TF_Recebimento_Titulo::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F3) {
        if (objeto == Edit2) {
            platform::Guarded([this] { b_clienteClick(); });
            return true;
        }
        if (objeto == Edit3) {
            platform::Guarded([this] { b_tipobaixaClick(); });
            return true;
        }
    }
    return TF_Single_Form::eventFilter(objeto, evento);
}

void TF_Recebimento_Titulo::b_detalhesClick()
{
    if (!Q_Titulo_Aberto->active() || Q_Titulo_Aberto->isEmpty()) return;
    AbreTituloReceberConsulta(this, Q_Titulo_Aberto->field(QStringLiteral("CODIGO_EMPRESA")).value().toDouble(),
                              Q_Titulo_Aberto->field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).value().toDouble());
}

void TF_Recebimento_Titulo::PageControl1Change()
{
    if (PageControl1->currentIndex() == 0) {
        if (Q_Titulo_Aberto->active() && !Q_Titulo_Aberto->isEmpty()) b_detalhes->setEnabled(true);
    } else {
        // The settled list is prepared each time its tab is shown, not once at construction.
        Liquidados->Prepara();
    }
}

// Returns the keys to be settled, in list order. Rows are read by index, so the current row does
// not move. A closed or empty list gives an empty result, which b_baixarClick takes as nothing to
// do.
QList<double> TF_Recebimento_Titulo::TitulosEscolhidos() const
{
    platform::Query& q = *Q_Titulo_Aberto;
    QList<double> titulos;
    if (!q.active() || q.isEmpty()) return titulos;
    platform::Field& chave = q.field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"));
    const double atual = chave.value().toDouble();
    // These types settle one title through the per-title dialog, so marks in the grid are ignored.
    // v_tipo_baixa must already hold a checked letter.
    if (QStringLiteral("DFN").contains(v_tipo_baixa)) return {atual};
    QList<platform::Bookmark> marcados = DBGrid3->selectedBookmarks();
    for (int i = 0; i < q.recordCount(); ++i)
        if (marcados.contains(q.bookmarkAt(i))) titulos << q.valueAt(i, chave).toDouble();
    // The title just typed by key or number counts as chosen; with nothing marked, the current one.
    const int c = ComboBox1->currentIndex();
    // With titles 10 and 31 marked and 25 current, a customer search gives 10, 31, while the key
    // criterion gives 10, 31, 25. With nothing marked either one gives 25.
    if ((titulos.isEmpty() || c == Chave || c == NumeroTitulo || c == CodigoBarras) && !titulos.contains(atual)) titulos << atual;
    return titulos;
}

// Checks the type, stages the chosen titles and opens the dialog for the type's letter. The checks
// that throw Abort before the INSERT leave the staging empty, because it was cleared beforehand.
void TF_Recebimento_Titulo::b_baixarClick()
{
    if (numeroDe(Edit3) == 0) {
        platform::Messages::padrao(QStringLiteral("Tipo de baixa inválida !"), QMessageBox::Information);
        b_baixar->setEnabled(false);
        Edit3->setFocus();
        throw platform::Abort();
    }
    // Checked again because the code may have changed since the field was last left. Invalid input
    // throws Abort here, before the staging is touched, and v_tipo_baixa is fresh for the choices
    // below.
    Edit3Exit();
    // Done first so that the per-title dialog, which edits this same query, works on the staging
    // and not on a text left there by other use.
    RestauraStaging();
    banco().execute(QStringLiteral("DELETE FROM tulva_fin.work_recebimento"));
    const QList<double> titulos = TitulosEscolhidos();
    if (titulos.isEmpty()) return;
    const QString chaves = platform::arrayLiteral(QVariantList(titulos.begin(), titulos.end()));

    // Every title to be staged is tested, the current one too.
    const platform::Result proibidos = banco().exec(QStringLiteral(R"(
SELECT DISTINCT t.numero_titulo
  FROM tulva_fin.titulo_receber t
  JOIN tulva_fin.tipo_baixa_especie_cobranca p
    ON p.id_especie_cobranca = t.id_especie_cobranca AND p.codigo_tipo_baixa = :tipo
 WHERE t.sequencial_titulo_receber = ANY (CAST(:titulos AS numeric[]))
 ORDER BY t.numero_titulo)"),
                                                    {{QStringLiteral("tipo"), numeroDe(Edit3)}, {QStringLiteral("titulos"), chaves}});
    // A row in tipo_baixa_especie_cobranca forbids the type for that collection species. One
    // forbidden title stops the whole run, and the message names all of them so that they can be
    // unmarked together.
    if (proibidos.rowCount() > 0) {
        QStringList numeros;
        for (int i = 0; i < proibidos.rowCount(); ++i) numeros << proibidos.value(i, 0).toString();
        platform::Messages::padrao(
            QStringLiteral("O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): ")
                + numeros.join(QStringLiteral(", ")) + QStringLiteral("!"),
            QMessageBox::Information);
        throw platform::Abort();
    }

    const QVariant local = EmpresaLocal();
    // Read by position: columns 0 to 7 are the flags and 8 to 11 the account numbers. The accounts
    // are joined left, so a parameter without an account does not hide the company's row.
    const platform::Result par = banco().exec(QStringLiteral(R"(
SELECT p.rec_acrescimo1_multa, p.rec_acrescimo1_mora, p.rec_acrescimo2_multa, p.rec_acrescimo2_mora,
       p.rec_desconto1_desconto_ate, p.rec_desconto2_desconto_ate, p.rec_desconto1_abatimento, p.rec_desconto2_abatimento,
       a1.conta, a2.conta, d1.conta, d2.conta
  FROM tulva_fin.parametros p
  LEFT JOIN tulva_fis.conta_contabil a1 ON a1.codigo_conta_contabil = p.rec_acrescimo1
  LEFT JOIN tulva_fis.conta_contabil a2 ON a2.codigo_conta_contabil = p.rec_acrescimo2
  LEFT JOIN tulva_fis.conta_contabil d1 ON d1.codigo_conta_contabil = p.rec_desconto1
  LEFT JOIN tulva_fis.conta_contabil d2 ON d2.codigo_conta_contabil = p.rec_desconto2
 WHERE p.codigo_empresa = :local)"),
                                              {{QStringLiteral("local"), local}});
    if (par.rowCount() == 0) {
        platform::Messages::padrao(QStringLiteral("Atenção! É preciso configurar a tabela de parâmetros financeiros!"),
                                   QMessageBox::Warning);
        throw platform::Abort();
    }
    // NULL converts to 0, so a flag that was never set counts as off.
    const auto flag = [&par](int coluna) { return par.value(0, coluna).toDouble() == 1; };
    // Filled by position: the select list above and the member order of ParametrosRecebimento have
    // to stay the same. Swapping two columns would send, say, interest into the wrong addition
    // without any error.
    const ParametrosRecebimento p{flag(0), flag(1), flag(2), flag(3), flag(4), flag(5), flag(6), flag(7)};
    // Zero amounts are staged just for the single-title types of a full return. Bank, cheque and
    // conversion stage the titles' own amounts even then.
    const bool integral = devolucao && devolucao_integral && QStringLiteral("DFN").contains(v_tipo_baixa);

    // The amounts of every title, then one statement for all rows; an account is kept only for
    // an amount other than 0, its code looked up by number among the local company's and its
    // branches' accounts.
    platform::Query& q = *Q_Titulo_Aberto;
    // The list's text differs between the normal and the return mode, so a column may be missing.
    // findField then gives null, and valor below passes on an empty value.
    const auto coluna = [&q](const char* nome) -> platform::Field* { return q.findField(QString::fromLatin1(nome)); };
    platform::Field* fChave = coluna("SEQUENCIAL_TITULO_RECEBER");
    QVariantList chave, bruto, liquido, acr1, acr2, desc1, desc2;
    for (int i = 0; i < q.recordCount(); ++i) {
        const double k = q.valueAt(i, *fChave).toDouble();
        // Amounts are taken from the rows as listed, so what is staged is what the user saw for
        // the chosen base date.
        if (!titulos.contains(k)) continue;
        const auto valor = [&](const char* nome) {
            platform::Field* f = coluna(nome);
            return f ? q.valueAt(i, *f) : QVariant();
        };
        const auto moeda = [&](const char* nome) { return platform::Currency::fromVariant(valor(nome)); };
        TituloRecebimento t;
        t.valorAberto = moeda("VALOR_ABERTO");
        t.valorAtualizado = moeda("VALOR_ATUALIZADO");
        t.valorMulta = moeda("VALOR_MULTA");
        t.valorMora = moeda("VALOR_MORA");
        const QVariant venc = valor("DATA_VENCIMENTO");
        const QVariant dias = valor("DIAS_ATRASO");
        // The query's own day count is used when it has one. Otherwise the days run from the due
        // date to today: due ten days ago gives 10, due tomorrow gives -1 and is raised to 0, and
        // no due date gives 0. ValoresStaging adds fine and interest for values above 0.
        t.diasAtraso = dias.isValid() ? dias.toDouble()
                                      : (venc.isNull() ? 0 : std::max<qint64>(0, venc.toDate().daysTo(QDate::currentDate())));
        // A NULL discount date becomes an invalid QDate, which ValoresStaging reads as no early
        // discount.
        t.dataDesconto = valor("DATA_DESCONTO").toDate();
        t.desconto = moeda("DESCONTO");
        t.abatimento = moeda("ABATIMENTO");
        const ValoresRecebimento v = ValoresStaging(t, p, DataBase->date(), integral);
        // The seven lists grow together, one entry per title. unnest pairs them by position, so
        // skipping an entry in one list would shift amounts onto other titles.
        chave << k;
        bruto << QVariant::fromValue(v.bruto);
        liquido << QVariant::fromValue(v.liquido);
        acr1 << QVariant::fromValue(v.acrescimo1);
        acr2 << QVariant::fromValue(v.acrescimo2);
        desc1 << QVariant::fromValue(v.desconto1);
        desc2 << QVariant::fromValue(v.desconto2);
    }
    const auto lista = [](const QVariantList& l) { return platform::arrayLiteral(l); };
    // The two leading keys are set to 1 because kSqlStaging lists rows whose keys are above 0, and
    // kChavesStaging needs them to find a row. An account number may exist both in the local
    // company and in a company that has it as a branch; ORDER BY 1 LIMIT 1 then takes the lowest
    // key. An addition of 3.00 with no discount stores conta_acrescimo1 and leaves conta_desconto1
    // NULL.
    banco().exec(QStringLiteral(R"(
WITH contas AS (
  SELECT c.codigo_conta_contabil, c.conta
    FROM tulva_fis.conta_contabil c
   WHERE (    (c.codigo_empresa = :local)
          OR (c.codigo_empresa IN (SELECT e.codigo_empresa FROM tulva_fis.filial e WHERE e.codigo_empresa_filial = :local))))
INSERT INTO tulva_fin.work_recebimento
  (sequencial_movimento_bancario, sequencial_cheque_pre, sequencial_titulo_receber, codigo_tipo_baixa, data,
   valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2,
   conta_acrescimo1, conta_acrescimo2, conta_desconto1, conta_desconto2)
SELECT 1, 1, r.titulo, :tipo, date_trunc('day', CAST(:data AS timestamp)),
       r.bruto, r.liquido, r.acr1, r.acr2, r.desc1, r.desc2,
       CASE WHEN r.acr1 <> 0 THEN (SELECT c.codigo_conta_contabil FROM contas c WHERE c.conta = :ca1 ORDER BY 1 LIMIT 1) END,
       CASE WHEN r.acr2 <> 0 THEN (SELECT c.codigo_conta_contabil FROM contas c WHERE c.conta = :ca2 ORDER BY 1 LIMIT 1) END,
       CASE WHEN r.desc1 <> 0 THEN (SELECT c.codigo_conta_contabil FROM contas c WHERE c.conta = :cd1 ORDER BY 1 LIMIT 1) END,
       CASE WHEN r.desc2 <> 0 THEN (SELECT c.codigo_conta_contabil FROM contas c WHERE c.conta = :cd2 ORDER BY 1 LIMIT 1) END
  FROM unnest(CAST(:chave AS numeric[]), CAST(:bruto AS numeric[]), CAST(:liquido AS numeric[]), CAST(:acr1 AS numeric[]),
              CAST(:acr2 AS numeric[]), CAST(:desc1 AS numeric[]), CAST(:desc2 AS numeric[]))
       AS r (titulo, bruto, liquido, acr1, acr2, desc1, desc2))"),
                 {{QStringLiteral("local"), local},
                  {QStringLiteral("tipo"), numeroDe(Edit3)},
                  {QStringLiteral("data"), DataBase->date()},
                  {QStringLiteral("ca1"), par.value(0, 8)},
                  {QStringLiteral("ca2"), par.value(0, 9)},
                  {QStringLiteral("cd1"), par.value(0, 10)},
                  {QStringLiteral("cd2"), par.value(0, 11)},
                  {QStringLiteral("chave"), lista(chave)},
                  {QStringLiteral("bruto"), lista(bruto)},
                  {QStringLiteral("liquido"), lista(liquido)},
                  {QStringLiteral("acr1"), lista(acr1)},
                  {QStringLiteral("acr2"), lista(acr2)},
                  {QStringLiteral("desc1"), lista(desc1)},
                  {QStringLiteral("desc2"), lista(desc2)}});
    // The marks have served their purpose; left in place, they would be picked up again by the
    // next settlement.
    DBGrid3->clearSelection();
    if (v_tipo_baixa == QStringLiteral("V")) {
        // A title without a customer is one of its own: it is not converted with another
        // customer's titles.
        const platform::Result clientes = banco().exec(QStringLiteral(R"(
SELECT count(*) FROM (SELECT DISTINCT t.codigo_cliente FROM tulva_fin.titulo_receber t
                       WHERE t.sequencial_titulo_receber IN (SELECT w.sequencial_titulo_receber
                                                               FROM tulva_fin.work_recebimento w)) c)"));
        // The rows are already staged at this point. They do no harm to a later run, which starts
        // by deleting them.
        if (clientes.value(0, 0).toInt() > 1) {
            erro(QStringLiteral("ATENÇÃO: Os titulos devem ser do mesmo cliente !"));
            throw platform::Abort();
        }
    }
    if (QStringLiteral("DFN").contains(v_tipo_baixa)) {
        // The one title through the per-title dialog; confirmed, its receipt and the rule.
        AbreStaging();
        TF_Recebimento_Titulo_Banco_Detalhe detalhe(this);
        detalhe.devolucao = devolucao;
        detalhe.empresa_local = EscolhaLocal();
        detalhe.AdrockDBDateTimeEdit1->setEnabled(true);
        detalhe.AlteraRegistro(*Q_Recebimento_Titulo);
        Q_Recebimento_Titulo->close();
        // The dialog's Tag is 1 when it was confirmed. Any other value skips the posting and the
        // title stays open; its staged row is deleted at the next run.
        if (detalhe.Tag == 1) PostaRecebimentoFatura(banco());
    }
    // Bank, conversion and cheque follow one pattern: the dialog is prepared from the staging and
    // then run modally. Just one of the three can match, as v_tipo_baixa holds a single letter.
    if (v_tipo_baixa == QStringLiteral("B")) {
        TF_Recebimento_Titulo_Banco dialogo(this);
        dialogo.Prepara();
        platform::Dialogs::exec(dialogo);
    }
    if (v_tipo_baixa == QStringLiteral("V")) {
        TF_Recebimento_Titulo_Conversao dialogo(this);
        dialogo.Prepara();
        platform::Dialogs::exec(dialogo);
    }
    if (v_tipo_baixa == QStringLiteral("C")) {
        TF_Recebimento_Titulo_Cheque dialogo(this);
        dialogo.Prepara();
        platform::Dialogs::exec(dialogo);
    }
    // Runs whether the dialog was confirmed or cancelled, so titles settled in it leave the open
    // list.
    Reativa_Sql();
}

} // namespace tulva::receivables::liquidacao

// "Instruções": the collection instructions of a goods return's titles.
#include "receivables/devolucoes/TF_Instrucao_Titulo.h"

#include "frame/Biblioteca.h"
#include "frame/ClausulaIn.h"
#include "frame/Controles.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "frame/TrechoSQL.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Dialogs.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/MemDataset.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/Sql.h"
#include "receivables/RegrasInstrucao.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tulva::receivables::devolucoes {

namespace {

// Statements run straight from this unit and the transactions it opens share this one connection,
// so a transaction the opener already holds on it also covers what the window writes.
platform::Connection& banco() { return frame::DataModule_Library->Data_Base.connection(); }

const QString kNenhum = QStringLiteral("< Nenhum >");
const QString kAtencao = QStringLiteral(".:: Atenção ::.");

void erro(const QString& texto) { platform::Messages::padrao(texto, QMessageBox::Critical); }
void informacao(const QString& texto) { platform::Messages::padrao(texto, QMessageBox::Information); }
void atencao(const QString& texto, QMessageBox::Icon icone = QMessageBox::Warning)
{
    platform::Messages::padrao(texto, icone, QMessageBox::Ok, kAtencao);
}

// The condition that keeps the titles instructed by this window (key 5) out of the list; it
// goes before the list's ORDER BY marker, once.
const QString kForaDaChave5 = QStringLiteral("/* fora da chave 5 */");
// Wraps the list's SQL as a derived table and filters it by title key. Text up to the order marker
// becomes the inner query, and the text from the marker on is put back after the filter, so "A
// marker B" turns into "SELECT * FROM (A) T5 WHERE ... marker B". The marker survives for
// OrdenaTitulos. What follows it can then refer only to output columns of the list, and the list
// must expose a column named exactly "Chave".
QString ForaDaChave5(const QString& sql)
{
    // The embedded comment doubles as a flag: a second confirmation finds it and gets the text
    // back untouched, so the query isn't nested one level deeper per confirmation.
    if (sql.contains(kForaDaChave5)) return sql;
    const qsizetype marca = sql.indexOf(TF_Instrucao_Titulo::MarcaOrdemTitulos());
    const QString corpo = marca >= 0 ? sql.left(marca) : sql;
    const QString ordem = marca >= 0 ? sql.mid(marca) : QString();
    // The IS NOT NULL inside the subquery matters: in SQL a single null among the values makes NOT
    // IN true for no row, and the list would come back empty.
    return QStringLiteral("SELECT * FROM (\n") + corpo + QStringLiteral("\n) T5 ") + kForaDaChave5
           + QStringLiteral("\n WHERE T5.\"Chave\" NOT IN (SELECT c.numero FROM tulva.clausula_in c "
                            "WHERE c.chave = 5 AND c.numero IS NOT NULL)\n")
           + ordem;
}

// An account of the species' bank held by the local company or a company it is a branch of.
const QString kContas = QStringLiteral(R"(
SELECT c.numero_conta AS "Número", c.nome AS "Descrição", b.codigo_banco AS "Banco", b.nome AS "Nome Banco",
       a.codigo_agencia AS "Agência", a.nome AS "Nome Agência", c.sequencial_conta_corrente AS "Chave"
  FROM tulva_fin.conta_corrente c
  JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
  JOIN tulva_fin.banco b ON b.codigo_banco = a.codigo_banco
 WHERE a.codigo_banco = :banco
   AND (c.codigo_empresa = :empresa
        OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM tulva_fis.filial f WHERE f.codigo_empresa_filial = :empresa))
 ORDER BY b.codigo_banco, c.numero_conta)");

// Reads an edit as a number with three outcomes: blank gives an invalid QVariant, which callers
// test with isValid(); a number gives its value; other text throws with the offending text in the
// message. A typed 0 is therefore a value and not the same as blank.
QVariant numeroDigitado(QLineEdit* e)
{
    const QString t = e->text().trimmed();
    if (t.isEmpty()) return {};
    const auto n = platform::parseDecimal(t);
    if (!n) throw platform::Error(QStringLiteral("'%1' não é um número válido").arg(t));
    return *n;
}

} // namespace

// --- TContaCorrente ---------------------------------------------------------------------------

void TContaCorrente::carregaDados(double sequencial)
{
    // The joins are inner, so an account whose agency or bank row is absent counts as not found.
    // The columns are read by position below; a change to the SELECT list has to be followed
    // there.
    const platform::Result r = banco().exec(QStringLiteral(R"(
        SELECT c.numero_conta, c.nome, b.codigo_banco, b.nome, a.codigo_agencia, a.nome
          FROM tulva_fin.conta_corrente c
          JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
          JOIN tulva_fin.banco b ON b.codigo_banco = a.codigo_banco
         WHERE c.sequencial_conta_corrente = :conta)"),
                                            {{QStringLiteral("conta"), sequencial}});
    // An unknown key clears the object instead of keeping the previous account, so a failed load
    // can't leave old bank data behind. VerificaContaCorrente relies on this when it tests the key
    // after loading.
    if (r.rowCount() == 0) {
        limpaDados();
        return;
    }
    sequencialContaCorrente = sequencial;
    // The account number is text in the table but numeric here; the agency code a few lines below
    // stays text.
    numeroConta = platform::numberOrZero(r.value(0, 0).toString());
    descricaoConta = r.value(0, 1).toString();
    codigoBanco = r.value(0, 2).toDouble();
    nomeBanco = r.value(0, 3).toString();
    codigoAgencia = r.value(0, 4).toString();
    nomeAgencia = r.value(0, 5).toString();
}

void TContaCorrente::limpaDados()
{
    *this = TContaCorrente{};
}

// --- TF_Instrucao_Titulo ----------------------------------------------------------------------

TF_Instrucao_Titulo::TF_Instrucao_Titulo(QWidget* parent) : TF_Single_Form(parent)
{
    using platform::Arrange, platform::at, platform::grow;
    setObjectName(QStringLiteral("F_Instrucao_Titulo"));
    setWindowTitle(QStringLiteral("Instruções"));
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    platform::Area corpo = ui.area(Corpo, Arrange::Column);

    // The instruction, its species and account.
    platform::Area topo = corpo.panel(QStringLiteral("pnlInstrucao"), Arrange::Grid);
    Edit_Instrucao = topo.lineEdit(QStringLiteral("Edit_Instrucao"), QStringLiteral("Ins&trução"), at(0, 1));
    b_instrucao = topo.button(QStringLiteral("b_instrucao"), QStringLiteral("..."), at(0, 2));
    lbl_instrucao = topo.label(QStringLiteral("lbl_instrucao"), kNenhum, at(0, 3));
    Edit_Especie = topo.lineEdit(QStringLiteral("Edit_Especie"), QStringLiteral("Espécie Co&brança"), at(1, 1));
    b_especie = topo.button(QStringLiteral("b_especie"), QStringLiteral("..."), at(1, 2));
    lbl_especie = topo.label(QStringLiteral("lbl_especie"), kNenhum, at(1, 3));
    topo.stretchColumn(3);

    platform::Area conta = corpo.group(QStringLiteral("pnlContaCorrente"), QStringLiteral("Conta Corrente"), Arrange::Grid);
    pnlContaCorrente = conta.widget();
    EdtEmpresaLocal = conta.lineEdit(QStringLiteral("EdtEmpresaLocal"), QStringLiteral("Local"), at(0, 1));
    b_pesquisaEmpresaLocal = conta.button(QStringLiteral("b_pesquisaEmpresaLocal"), QStringLiteral("..."), at(0, 2));
    lblEmpresaLocal = conta.label(QStringLiteral("lblEmpresaLocal"), {}, at(0, 3));
    EdtContaCorrente = conta.lineEdit(QStringLiteral("EdtContaCorrente"), QStringLiteral("Conta Corrente"), at(1, 1));
    b_pesquisaContaCorrente = conta.button(QStringLiteral("b_pesquisaContaCorrente"), QStringLiteral("..."), at(1, 2));
    lblContaCorrente = conta.label(QStringLiteral("lblContaCorrente"), {}, at(1, 3));
    lblBanco = conta.label(QStringLiteral("lblBanco"), {}, at(2, 3));
    lblAgencia = conta.label(QStringLiteral("lblAgencia"), {}, at(3, 3));
    conta.stretchColumn(3);

    // The search area: in return mode its filters change nothing and its buttons do nothing.
    platform::Area busca = corpo.group(QStringLiteral("gbPesquisa"), QStringLiteral("Pesquisa"), Arrange::Grid);
    cb_Campo = busca.combo(QStringLiteral("cb_Campo"), QStringLiteral("Campo"), at(0, 1));
    cb_Operador = busca.combo(QStringLiteral("cb_Operador"), QStringLiteral("Operador"), at(0, 3));
    Edit_Pesquisa = busca.lineEdit(QStringLiteral("Edit_Pesquisa"), QStringLiteral("Valor"), at(0, 5));
    b_pesquisar = busca.button(QStringLiteral("b_pesquisar"), QStringLiteral("&Pesquisar"), at(0, 6));
    b_pesquisarIncluir = busca.button(QStringLiteral("b_pesquisarIncluir"), QStringLiteral("Pesquisar e &Incluir"), at(0, 7));
    cb_Empresa = busca.combo(QStringLiteral("cb_Empresa"), QStringLiteral("Empresa"), at(1, 1));
    ck_Periodo = busca.check(QStringLiteral("ck_Periodo"), QStringLiteral("Período"), at(1, 2));
    dt_Inicio = busca.date(QStringLiteral("dt_Inicio"), {}, at(1, 3));
    dt_Fim = busca.date(QStringLiteral("dt_Fim"), {}, at(1, 4));
    cb_TipoData = busca.combo(QStringLiteral("cb_TipoData"), {}, at(1, 5));
    ck_PastasFechadas = busca.check(QStringLiteral("ck_PastasFechadas"), QStringLiteral("Todos os Títulos de Pastas Fechadas"), at(2, 2, 1, 2));
    ck_Especie = busca.check(QStringLiteral("ck_Especie"), QStringLiteral("Espécie"), at(2, 4));
    Edit_EspecieTitulo = busca.lineEdit(QStringLiteral("Edit_EspecieTitulo"), {}, at(2, 5));
    lbl_EspecieTitulo = busca.label(QStringLiteral("lbl_EspecieTitulo"), {}, at(2, 6, 1, 2));
    busca.stretchColumn(5);
    cb_Operador->addItems(frame::OperadoresPesquisa());
    cb_TipoData->addItems({QStringLiteral("Vencimento"), QStringLiteral("Emissão")});
    // These start hidden and are shown by the toggles of ck_Periodo, ck_PastasFechadas and
    // ck_Especie connected further down.
    for (QWidget* w : {static_cast<QWidget*>(dt_Inicio), static_cast<QWidget*>(dt_Fim), static_cast<QWidget*>(cb_TipoData),
                       static_cast<QWidget*>(ck_Especie), static_cast<QWidget*>(Edit_EspecieTitulo),
                       static_cast<QWidget*>(lbl_EspecieTitulo)})
        w->setVisible(false);

    // The titles.
    Q_Titulo = ui.query(QStringLiteral("Q_Titulo"));
    DS_Titulo = ui.source(QStringLiteral("DS_Titulo"), Q_Titulo);
    DBGrid1 = corpo.grid(QStringLiteral("DBGrid1"), DS_Titulo,
                         {{QStringLiteral("Codigo Empresa"), QStringLiteral("Empresa"), 60},
                          {QStringLiteral("Chave"), QStringLiteral("Chave"), 70},
                          {QStringLiteral("Especie"), QStringLiteral("Esp."), 40},
                          {QStringLiteral("Numero"), QStringLiteral("Número"), 110},
                          {QStringLiteral("NUMERO_TITULO_BANCO"), QStringLiteral("No Titulo Banco"), 110},
                          {QStringLiteral("Favorecido"), QStringLiteral("Favorecido"), 220},
                          {QStringLiteral("Vencimento"), QStringLiteral("Vencimento"), 80},
                          {QStringLiteral("Valor"), QStringLiteral("Valor"), 90}},
                         grow(), platform::GridMode::Rows);
    // Multiple selection drives b_adicionaClick: two or more marked titles are instructed in one
    // go, fewer means the current row.
    DBGrid1->setMultiSelect(true);
    DBGrid1->setFitColumnsToWidth(true);
    DBGrid1->onTitleClick = [this](platform::DBGrid&, int coluna) { OrdenaTitulos(coluna); };

    platform::Area botoes = corpo.panel(QStringLiteral("pnlBotoes"), Arrange::Row);
    b_seleciona = botoes.button(QStringLiteral("b_seleciona"), QStringLiteral("Selecionar &Todos"));
    botoes.stretch();
    b_adiciona = botoes.button(QStringLiteral("b_adiciona"), QStringLiteral("&Adiciona"));
    b_remove = botoes.button(QStringLiteral("b_remove"), QStringLiteral("&Remove"));
    b_confirmar = botoes.button(QStringLiteral("b_confirmar"), QStringLiteral("&Confirmar"));

    // The instruction list: in memory, confirmed row by row.
    Q_Instrucao = new platform::MemDataset(this);
    Q_Instrucao->setObjectName(QStringLiteral("Q_Instrucao"));
    using T = platform::FieldType;
    // The rows carry more than is stored. Title number, due date, value, payee and description
    // serve the display and the running total; b_confirmarClick writes the title key, instruction
    // code, date, complement, observation and account key, and takes the user from the connection
    // rather than from USUARIO.
    Q_Instrucao->addField(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), T::Float);
    Q_Instrucao->addField(QStringLiteral("NUMERO_TITULO"), T::String, 30);
    Q_Instrucao->addField(QStringLiteral("NUMERO_TITULO_BANCO"), T::String, 30);
    Q_Instrucao->addField(QStringLiteral("DATA_VENCIMENTO"), T::Date);
    Q_Instrucao->addField(QStringLiteral("VALOR"), T::Float).displayFormat = QStringLiteral(",0.00");
    Q_Instrucao->addField(QStringLiteral("FAVORECIDO"), T::String, 40);
    Q_Instrucao->addField(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), T::String, 10);
    Q_Instrucao->addField(QStringLiteral("DATA"), T::Date);
    Q_Instrucao->addField(QStringLiteral("USUARIO"), T::String, 30);
    Q_Instrucao->addField(QStringLiteral("COMPLEMENTO"), T::String, 30);
    Q_Instrucao->addField(QStringLiteral("DESCRICAO_INSTRUCAO"), T::String, 40);
    Q_Instrucao->addField(QStringLiteral("ID_ESPECIE_COBRANCA"), T::String, 10);
    Q_Instrucao->addField(QStringLiteral("OBSERVACAO"), T::String, 1024);
    Q_Instrucao->addField(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), T::Float);
    DS_Instrucao = ui.source(QStringLiteral("DS_Instrucao"), Q_Instrucao);
    platform::Area lista = corpo.group(QStringLiteral("gbInstrucoes"), QStringLiteral("Instruções"), Arrange::Column, grow());
    DBGrid2 = lista.grid(QStringLiteral("DBGrid2"), DS_Instrucao,
                         {{QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QStringLiteral("Chave"), 70},
                          {QStringLiteral("NUMERO_TITULO"), QStringLiteral("Número"), 110},
                          {QStringLiteral("NUMERO_TITULO_BANCO"), QStringLiteral("No Título Banco"), 110},
                          {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("Vencimento"), 80},
                          {QStringLiteral("VALOR"), QStringLiteral("Valor"), 90},
                          {QStringLiteral("DESCRICAO_INSTRUCAO"), QStringLiteral("Instrução"), 200},
                          {QStringLiteral("COMPLEMENTO"), QStringLiteral("Complemento"), 100},
                          {QStringLiteral("OBSERVACAO"), QStringLiteral("Observação"), 200}},
                         grow(), platform::GridMode::Rows);
    DBGrid2->setFitColumnsToWidth(true);
    platform::Area rodape = lista.panel(QStringLiteral("pnlTotal"), Arrange::Row);
    rodape.stretch();
    rodape.label({}, QStringLiteral("Total"));
    lbl_total = rodape.label(QStringLiteral("lbl_total"), QStringLiteral("0,00"));

    // The detail dialog is bound to the same data source as the list, so what the user types there
    // goes into the row that b_adicionaClick has just appended. The data source has to exist
    // before this line.
    Detalhe = new TF_Instrucao_Titulo_Detalhe(this, DS_Instrucao);
    resize(1100, 720);

    // Every opening of the titles: the local company typed in the panel, "&Adiciona" on rows.
    Q_Titulo->beforeOpen = [this](platform::Dataset&) {
        for (const QString& p : Q_Titulo->paramNames()) {
            if (p.compare(QLatin1String("codigo_empresa_local"), Qt::CaseInsensitive) != 0) continue;
            // The return's titles query reads Null as every local company.
            const QVariant local = pnlContaCorrente->isVisible() ? numeroDigitado(EdtEmpresaLocal) : QVariant();
            // A blank edit is bound as a null of type double rather than as an untyped one, so the
            // parameter keeps a numeric type.
            Q_Titulo->bind(p, local.isValid() ? local : QVariant(QMetaType::fromType<double>()));
        }
    };
    // The format is set again after each opening, and it is skipped when the query has no "Valor"
    // column. b_adiciona follows the result here, so a list emptied by a confirmation disables it
    // without further code.
    Q_Titulo->afterOpen = [this](platform::Dataset& d) {
        if (platform::Field* f = d.findField(QStringLiteral("Valor"))) f->displayFormat = QStringLiteral(",0.00");
        b_adiciona->setEnabled(!d.isEmpty());
    };

    // The companies of the combo: those the user may see, and "<Todas>".
    cb_Empresa->addItem(QStringLiteral("<Todas>"), 0);
    // "<Todas>" carries the value 0 and the others their company code as item data. The list is
    // read once, at construction, so a permission granted later shows up in the next window
    // created.
    const platform::Result empresas = banco().exec(QStringLiteral(
        "SELECT e.codigo_empresa, e.razao_social FROM tulva_fis.empresa e "
        "WHERE e.codigo_empresa IN (SELECT p.codigo_empresa FROM tulva.empresas_permitidas p WHERE p.username = tulva.usuario_banco()) "
        "ORDER BY e.codigo_empresa"));
    for (int i = 0; i < empresas.rowCount(); ++i)
        cb_Empresa->addItem(empresas.value(i, 1).toString(), empresas.value(i, 0));
    cb_Empresa->setCurrentIndex(0);

    ui.on(Edit_Instrucao, &QLineEdit::editingFinished, [this] { Edit_InstrucaoExit(); });
    ui.on(Edit_Especie, &QLineEdit::editingFinished, [this] { Edit_EspecieExit(); });
    ui.on(EdtEmpresaLocal, &QLineEdit::editingFinished, [this] { VerificaEmpresaLocal(false); });
    // Leaving a blank account edit is accepted silently, because VerificaContaCorrente would
    // answer with the "mandatory" warning and pull the focus back. The requirement is enforced
    // later, when b_adicionaClick runs the same check.
    ui.on(EdtContaCorrente, &QLineEdit::editingFinished, [this] {
        if (!EdtContaCorrente->text().trimmed().isEmpty()) VerificaContaCorrente(false);
    });
    ui.on(b_instrucao, [this] { b_instrucaoClick(); });
    ui.on(b_especie, [this] { b_especieClick(); });
    ui.on(b_pesquisaEmpresaLocal, [this] { VerificaEmpresaLocal(true); });
    ui.on(b_pesquisaContaCorrente, [this] { VerificaContaCorrente(true); });
    ui.on(b_seleciona, [this] { b_selecionaClick(); });
    ui.on(b_adiciona, [this] { b_adicionaClick(); });
    ui.on(b_remove, [this] { b_removeClick(); });
    ui.on(b_confirmar, [this] { b_confirmarClick(); });
    // The searches belong to the window's stand-alone use, which no opener has: in return mode
    // the list is the return's.
    ui.on(b_pesquisar, [] {});
    ui.on(b_pesquisarIncluir, [] {});
    // The shortcuts go through the button's click after testing that it is enabled, so Insert and
    // Ctrl+Delete obey the same state that afterOpen and atualizaBotoes keep.
    ui.on(ui.item(nullptr, QStringLiteral("Adiciona1"), {}, QKeySequence(Qt::Key_Insert)), [this] {
        if (b_adiciona->isEnabled()) b_adiciona->click();
    });
    ui.on(ui.item(nullptr, QStringLiteral("Remove1"), {}, QKeySequence(Qt::CTRL | Qt::Key_Delete)), [this] {
        if (b_remove->isEnabled()) b_remove->click();
    });
    // F3 opens the search that belongs to the focused edit; with the focus elsewhere it does
    // nothing. The instruction and species searches also depend on their button being enabled.
    ui.on(ui.item(nullptr, QStringLiteral("F3"), {}, QKeySequence(Qt::Key_F3)), [this] {
        if (Edit_Instrucao->hasFocus() && b_instrucao->isEnabled()) b_instrucao->click();
        else if (Edit_Especie->hasFocus() && b_especie->isEnabled()) b_especie->click();
        else if (EdtEmpresaLocal->hasFocus()) b_pesquisaEmpresaLocal->click();
        else if (EdtContaCorrente->hasFocus()) b_pesquisaContaCorrente->click();
    });
    // Period and closed folders exclude each other. Ticking the period unticks ck_PastasFechadas,
    // whose handler hides and unticks the species filter. That handler touches ck_Periodo only
    // when it is being ticked, so the two don't call each other in a loop. Both dates restart at
    // today on every tick.
    ui.on(ck_Periodo, &QCheckBox::toggled, [this](bool ligado) {
        for (QWidget* w : {static_cast<QWidget*>(dt_Inicio), static_cast<QWidget*>(dt_Fim), static_cast<QWidget*>(cb_TipoData)})
            w->setVisible(ligado);
        if (!ligado) return;
        dt_Inicio->setDate(QDate::currentDate());
        dt_Fim->setDate(QDate::currentDate());
        ck_PastasFechadas->setChecked(false);
    });
    ui.on(ck_PastasFechadas, &QCheckBox::toggled, [this](bool ligado) {
        ck_Especie->setVisible(ligado);
        // Unticking fires the ck_Especie handler only if it was ticked, and that handler then
        // hides the species edit and its label.
        ck_Especie->setChecked(false);
        if (ligado) ck_Periodo->setChecked(false);
    });
    ui.on(ck_Especie, &QCheckBox::toggled, [this](bool ligado) {
        Edit_EspecieTitulo->setVisible(ligado);
        lbl_EspecieTitulo->setVisible(ligado);
        Edit_EspecieTitulo->setEnabled(ligado);
    });
    ui.on(Edit_EspecieTitulo, &QLineEdit::editingFinished, [this] {
        const platform::Result r = banco().exec(
            QStringLiteral("SELECT descricao FROM tulva_fin.especie_titulo WHERE codigo_especie = :codigo"),
            {{QStringLiteral("codigo"), Edit_EspecieTitulo->text().trimmed()}});
        lbl_EspecieTitulo->setText(r.rowCount() ? r.value(0, 0).toString() : QString());
    });
}

TF_Instrucao_Titulo::~TF_Instrucao_Titulo() = default;

// Resets the window at each showing. The opener is expected to have opened Q_Titulo beforehand:
// the field combo is filled from its columns and stays empty otherwise.
void TF_Instrucao_Titulo::FormShow()
{
    pnlContaCorrente->setVisible(false);
    frame::LimpaClausulaIn(banco(), 0);
    // Key 5 holds the titles already instructed here. Clearing it at the start means that the
    // filter added by ForaDaChave5 hides the titles confirmed since this showing, not those of an
    // earlier one.
    frame::LimpaClausulaIn(banco(), 5);
    lbl_especie->setText(kNenhum);
    filtro_pesquisar_incluir.clear();
    cb_Campo->clear();
    if (Q_Titulo->active())
        for (const QString& nome : Q_Titulo->fieldNames()) cb_Campo->addItem(nome);
    // The index is zero based, so this preselects the fifth column of the list; with four columns
    // or fewer the combo keeps its own default.
    if (cb_Campo->count() > 4) cb_Campo->setCurrentIndex(4);
    cb_Operador->setCurrentText(QStringLiteral("Contendo"));
    // The in-memory table is opened once and then emptied, so a window shown again starts with no
    // pending rows and a total that agrees with them.
    if (!Q_Instrucao->active()) Q_Instrucao->open();
    Q_Instrucao->emptyTable();
    valor_total = 0;
    b_remove->setEnabled(false);
    b_confirmar->setEnabled(false);

    const platform::Result p = banco().exec(QStringLiteral(R"(
        SELECT codigo_instrucao_cobranca, codigo_instrucao_parcial, codigo_instrucao_integral, instrucao_parcial_deposito,
               instrucao_integral_deposito, classificacao_sem_envio, classificacao_com_envio,
               devolucao_outra_venda_c_envio, devolucao_outra_venda_s_envio
          FROM tulva_fin.parametros WHERE codigo_empresa = :empresa)"),
                                            {{QStringLiteral("empresa"), frame::EmpresaAtual(banco())}});
    // Column 0 is the highest instruction code the search offers. Columns 1 to 8 fill parametros_
    // by position, so the order of the SELECT list and the order of that structure's fields must
    // change together. Without a row for the current company the members keep what they had.
    if (p.rowCount()) {
        limiteInstrucao_ = p.value(0, 0);
        parametros_ = {p.value(0, 1), p.value(0, 2), p.value(0, 3), p.value(0, 4),
                       p.value(0, 5), p.value(0, 6), p.value(0, 7), p.value(0, 8)};
    }
}

// --- the instruction and its species

void TF_Instrucao_Titulo::b_instrucaoClick()
{
    frame::TF_PesquisaGlobal2 pesquisa(this);
    QVariant codigo;
    // The search lists instructions the user is permitted to use, up to the company's limit; a
    // null limit lifts the restriction. The 2 passed after the parameters picks the second column,
    // "Código", as the value returned.
    pesquisa.Open(QStringLiteral(R"(
        SELECT upper(c.descricao) AS "Descrição", c.codigo_instrucao_cobranca AS "Código"
          FROM tulva_fin.instrucao_cobranca c
         WHERE tulva_fin_pkg_instrucao_cobranca.permissao_usuario(c.codigo_instrucao_cobranca) = 1
           AND (CAST(:limite AS numeric) IS NULL OR c.codigo_instrucao_cobranca <= :limite))"),
                  {{QStringLiteral("limite"), limiteInstrucao_.isNull() ? QVariant(QMetaType::fromType<double>()) : limiteInstrucao_}},
                  2, codigo, frame::pgWordSearch);
    if (platform::isNull(codigo)) return;
    Edit_Instrucao->setText(platform::textOf(codigo));
    // Setting text from code doesn't emit editingFinished, so the exit step is called by hand to
    // refresh the description and the species controls.
    Edit_InstrucaoExit();
}

// Validates the typed code and decides whether a species is needed. The label goes back to "<
// Nenhum >" first, so a blank, unknown or forbidden code never shows the description of the
// previous one.
void TF_Instrucao_Titulo::Edit_InstrucaoExit()
{
    lbl_instrucao->setText(kNenhum);
    if (Edit_Instrucao->text().trimmed().isEmpty()) return;
    const TipoInstrucao tipo = LeTipoInstrucao(banco(), Edit_Instrucao->text(), false);
    if (!tipo.encontrado) {
        erro(QStringLiteral("Instrução cobrança inválida !"));
        Edit_Instrucao->setFocus();
        return;
    }
    // A forbidden code stays in the edit; only its description is withheld. That is why
    // b_adicionaClick reads the instruction again and repeats both tests instead of trusting that
    // this step passed.
    if (tipo.permissao != 1) {
        informacao(TextoSemPermissaoInstrucao(frame::UsuarioBanco(banco()), tipo.descricao));
        return;
    }
    lbl_instrucao->setText(tipo.descricao);
    // Type "I" is the change of collection species, the case that needs Edit_Especie. Its enabled
    // state is then the window's switch for that mode: preencheLinha and b_adicionaClick read it
    // instead of looking at the type again.
    const bool trocaEspecie = tipo.campoModificacao == u"I";
    Edit_Especie->setEnabled(trocaEspecie);
    b_especie->setEnabled(trocaEspecie);
    if (trocaEspecie) {
        Edit_Especie->setFocus();
        return;
    }
    // For the other types the species, local company and account have no use, so they are cleared
    // and the panel hidden. A hidden panel makes preencheLinha store a null account and lets
    // b_adicionaClick skip the account check.
    limpaConta();
    EdtEmpresaLocal->clear();
    pnlContaCorrente->setVisible(false);
    Edit_Especie->clear();
    lbl_especie->clear();
    if (cb_Campo->isEnabled()) cb_Campo->setFocus();
}

void TF_Instrucao_Titulo::b_especieClick()
{
    frame::TF_PesquisaGlobal2 pesquisa(this);
    QVariant codigo;
    pesquisa.Open(QStringLiteral(R"(SELECT e.id_especie_cobranca AS "Código", e.descricao AS "Descrição"
                                      FROM tulva_fin.especie_cobranca e)"),
                  1, codigo, frame::pgWordSearch, 3, 2);
    if (platform::isNull(codigo)) return;
    Edit_Especie->setText(platform::textOf(codigo));
    Edit_EspecieExit();
}

// Resolves the species code, shows or hides the account panel, and in a return may replace the
// instruction itself with the one the return's rules call for.
void TF_Instrucao_Titulo::Edit_EspecieExit()
{
    // A disabled edit means the current instruction doesn't change the species, so a blank here
    // isn't an omission and must raise no warning.
    if (!Edit_Especie->isEnabled()) return;
    const QString codigo = Edit_Especie->text().trimmed();
    if (codigo.isEmpty()) {
        platform::Messages::padrao(QStringLiteral("É necessário selecionar uma Espécie Cobrança!"), QMessageBox::Warning);
        Edit_Especie->setFocus();
        return;
    }
    const platform::Result r = banco().exec(
        QStringLiteral("SELECT descricao, upper(trim(tipo)), cobranca_eletronica FROM tulva_fin.especie_cobranca "
                       "WHERE id_especie_cobranca = :codigo"),
        {{QStringLiteral("codigo"), numeroDigitado(Edit_Especie)}});
    // Hidden first, then shown again only for species of type "CO". An unknown code thus leaves
    // the panel hidden and the label blank.
    pnlContaCorrente->setVisible(false);
    if (r.rowCount() && r.value(0, 1).toString() == u"CO") pnlContaCorrente->setVisible(true);
    lbl_especie->setText(r.rowCount() ? r.value(0, 0).toString() : QString());
    // The choice depends on the return's context, on whether the species is collected
    // electronically and on the company parameters read in FormShow. When the rules give no
    // instruction, the typed code stays.
    if (devolucao && contexto && r.rowCount()) {
        const auto preset = InstrucaoDaDevolucao(*contexto, r.value(0, 2).toInt() == 1, parametros_);
        if (preset) {
            // Since setText emits no editingFinished, Edit_InstrucaoExit doesn't run for the
            // replaced code. The species edit stays enabled, and the species just typed isn't
            // cleared.
            Edit_Instrucao->setText(platform::textOf(*preset));
            const TipoInstrucao tipo = LeTipoInstrucao(banco(), *preset, false);
            lbl_instrucao->setText(tipo.encontrado ? tipo.descricao : kNenhum);
        }
    }
}

// --- local company and account

void TF_Instrucao_Titulo::VerificaEmpresaLocal(bool escolhe)
{
    if (escolhe && b_pesquisaEmpresaLocal->isEnabled()) {
        frame::TF_PesquisaGlobal2 pesquisa(this);
        QVariant codigo;
        pesquisa.Open(QStringLiteral(R"(SELECT codigo_empresa AS "Código", razao_social AS "Razão Social"
                                          FROM tulva_fis.empresa ORDER BY codigo_empresa)"),
                      1, codigo, frame::pgWordSearch);
        if (!platform::isNull(codigo)) EdtEmpresaLocal->setText(platform::textOf(codigo));
    }
    const QVariant codigo = numeroDigitado(EdtEmpresaLocal);
    if (!codigo.isValid()) return;
    const platform::Result r = banco().exec(
        QStringLiteral("SELECT razao_social FROM tulva_fis.empresa WHERE codigo_empresa = :codigo"), {{QStringLiteral("codigo"), codigo}});
    if (r.rowCount()) {
        lblEmpresaLocal->setText(r.value(0, 0).toString());
        b_pesquisar->click(); // nothing in return mode
        return;
    }
    atencao(QStringLiteral("Empresa Local não cadastrada!"));
    lblEmpresaLocal->clear();
    EdtEmpresaLocal->setFocus();
}

// Finds the one account to use and returns true only with it loaded in contaCorrenteSelecionada.
// The checks follow their dependencies: the species gives the bank, the bank and the local company
// limit the accounts, and the number or the search picks among them. b_adicionaClick calls it
// again before adding, so edits changed after the last check are taken into account.
bool TF_Instrucao_Titulo::VerificaContaCorrente(bool escolhe)
{
    if (Edit_Especie->text().trimmed().isEmpty()) {
        atencao(QStringLiteral("Informe a Epécie de Cobrança!"));
        Edit_Especie->setFocus();
        return false;
    }
    const platform::Result especie = banco().exec(
        QStringLiteral("SELECT codigo_banco FROM tulva_fin.especie_cobranca WHERE id_especie_cobranca = :codigo"),
        {{QStringLiteral("codigo"), numeroDigitado(Edit_Especie)}});
    if (especie.rowCount() == 0) {
        atencao(QStringLiteral("Espécie de Cobrança não cadastrada!"));
        return false;
    }
    // Without a bank the account query could match nothing, so this case gets its own message
    // instead of the later "account not found".
    if (especie.value(0, 0).isNull()) {
        atencao(QStringLiteral("Banco não informado na Epécie de Cobrança!"));
        return false;
    }
    const QVariant local = numeroDigitado(EdtEmpresaLocal);
    if (!local.isValid()) {
        atencao(QStringLiteral("Informe a Empresa Local!"), QMessageBox::Information);
        return false;
    }
    const platform::Params parametros{{QStringLiteral("banco"), especie.value(0, 0)}, {QStringLiteral("empresa"), local}};
    const bool escolha = escolhe && b_pesquisaContaCorrente->isEnabled();
    double chave = 0;
    if (escolha) {
        frame::TF_PesquisaGlobal2 pesquisa(this);
        QVariant escolhida;
        // The 7 is the one-based position of "Chave" in kContas; the same column is read with the
        // zero-based index 6 below. Reordering that SELECT affects both.
        pesquisa.Open(kContas, parametros, 7, escolhida, frame::pgWordSearch);
        chave = platform::valueOrZero(escolhida);
    }
    // The number is required only when the user didn't come through the search, which identifies
    // the account by key.
    const QVariant numero = numeroDigitado(EdtContaCorrente);
    if (!numero.isValid() && !escolha) {
        atencao(QStringLiteral("Conta Corrente não Informada!\nPreenchimento obrigatório para Instruções de alteração de Espécie de Cobrança."));
        EdtContaCorrente->setFocus();
        return false;
    }
    // Zero switches a filter off in the query below. A typed 12345 gives numero 12345 and chave 0,
    // matching by number; picking the account with key 77 gives numero 0 and chave 77, and the
    // number left in the edit is ignored.
    const double numeroConta = escolha ? 0 : numero.toDouble();
    // Even a picked account passes through kContas again, so bank and company are enforced for it
    // too. The nullif turns an empty result of so_numero into null, as casting an empty string to
    // numeric would raise an error in PostgreSQL.
    const platform::Result contas = banco().exec(
        QStringLiteral("SELECT * FROM (") + kContas + QStringLiteral(R"() x
         WHERE (CAST(:numero AS numeric) = 0 OR CAST(nullif(tulva.so_numero(x."Número"), '') AS numeric) = :numero)
           AND (CAST(:chave AS numeric) = 0 OR x."Chave" = :chave))"),
        {{QStringLiteral("banco"), especie.value(0, 0)}, {QStringLiteral("empresa"), local},
         {QStringLiteral("numero"), numeroConta}, {QStringLiteral("chave"), chave}});
    double achada = 0;
    if (contas.rowCount() == 0) {
        limpaConta();
        atencao(QStringLiteral("Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!"));
        EdtContaCorrente->setFocus();
        return false;
    }
    // One match is taken directly. Several, such as the same number in two agencies of the bank,
    // open the search so that the user decides; it lists all the accounts of that bank and
    // company, not just the matching ones.
    if (contas.rowCount() == 1) {
        achada = contas.value(0, 6).toDouble();
    } else {
        frame::TF_PesquisaGlobal2 pesquisa(this);
        QVariant escolhida;
        pesquisa.Open(kContas, parametros, 7, escolhida, frame::pgWordSearch);
        achada = platform::valueOrZero(escolhida);
    }
    contaCorrenteSelecionada.carregaDados(achada);
    // Tested after loading because carregaDados clears the object when the key matches no account,
    // as happens when the search gives none.
    if (contaCorrenteSelecionada.getSequencialContaCorrente() <= 0) return false;
    const TContaCorrente& c = contaCorrenteSelecionada;
    lblContaCorrente->setText(c.descricaoConta);
    lblBanco->setText(platform::textOf(c.codigoBanco) + QStringLiteral(" - ") + c.nomeBanco);
    lblAgencia->setText(c.codigoAgencia + QStringLiteral(" - ") + c.nomeAgencia);
    EdtContaCorrente->setText(platform::textOf(c.numeroConta));
    return true;
}

// Clears the loaded account along with what is shown of it. The company's name label goes as well,
// but EdtEmpresaLocal doesn't, so callers that drop the company clear that edit themselves.
void TF_Instrucao_Titulo::limpaConta()
{
    contaCorrenteSelecionada.limpaDados();
    EdtContaCorrente->clear();
    for (QLabel* l : {lblEmpresaLocal, lblContaCorrente, lblBanco, lblAgencia}) l->clear();
}

// --- the list of instructions

void TF_Instrucao_Titulo::b_selecionaClick()
{
    if (!Q_Titulo->active()) return;
    Q_Titulo->disableControls();
    // selectCurrentRow marks the row under the cursor, so the whole list has to be walked.
    // Controls are off during the walk to avoid redrawing the grid at each step, and the cursor
    // ends on the first title.
    for (Q_Titulo->first(); !Q_Titulo->eof(); Q_Titulo->next()) DBGrid1->selectCurrentRow();
    Q_Titulo->first();
    Q_Titulo->enableControls();
}

// One marked title isn't "several": with none or one marked, b_adicionaClick uses the current row
// of Q_Titulo and the user may edit the details of that single title.
bool TF_Instrucao_Titulo::selecionandoVarios() const { return DBGrid1->selectedBookmarks().size() >= 2; }

// Prepares the detail dialog's complement edit for the instruction type and, if the type has a
// default, writes it to the current row. Q_Instrucao must be in insert or edit state, so the calls
// come right after append.
void TF_Instrucao_Titulo::aplicaComplemento(const ComplementoInstrucao& c)
{
    platform::DBEdit* e = Detalhe->DBEdit_Complemento;
    e->setInputMask(c.mascara);
    e->setEnabled(c.habilitado);
    e->setReadOnly(c.somenteLeitura);
    e->setStyleSheet(c.habilitado ? QStringLiteral("background: white;") : QStringLiteral("background: palette(window);"));
    if (c.valor) Q_Instrucao->field(QStringLiteral("COMPLEMENTO")).setValue(*c.valor);
}

// Copies the current title and the chosen instruction into the row being inserted. The three
// arguments are optional: an invalid QVariant leaves that field as it is, which keeps a complement
// already proposed for the row.
void TF_Instrucao_Titulo::preencheLinha(const QVariant& data, const QVariant& complemento, const QVariant& observacao)
{
    const auto f = [this](const char* nome) -> platform::Field& { return Q_Instrucao->field(QLatin1String(nome)); };
    const auto t = [this](const char* nome) { return Q_Titulo->field(QLatin1String(nome)).value(); };
    f("SEQUENCIAL_TITULO_RECEBER").setValue(t("Chave"));
    f("CODIGO_INSTRUCAO_COBRANCA").setValue(Edit_Instrucao->text().trimmed());
    f("DESCRICAO_INSTRUCAO").setValue(descricaoInstrucao_);
    f("ID_ESPECIE_COBRANCA").setValue(Edit_Especie->isEnabled() ? QVariant(Edit_Especie->text().trimmed()) : QVariant());
    f("NUMERO_TITULO").setValue(t("Numero"));
    f("NUMERO_TITULO_BANCO").setValue(t("NUMERO_TITULO_BANCO"));
    f("DATA_VENCIMENTO").setValue(t("Vencimento"));
    f("VALOR").setValue(t("Valor"));
    f("FAVORECIDO").setValue(t("Favorecido"));
    // The account goes into the row only while the panel is visible; the object may still hold one
    // from an earlier check.
    f("SEQUENCIAL_CONTA_CORRENTE")
        .setValue(pnlContaCorrente->isVisible() ? QVariant(contaCorrenteSelecionada.getSequencialContaCorrente()) : QVariant());
    if (data.isValid()) f("DATA").setValue(data);
    if (complemento.isValid()) f("COMPLEMENTO").setValue(complemento);
    if (observacao.isValid()) f("OBSERVACAO").setValue(observacao);
}

// Turns the chosen titles into pending rows without touching the database tables. One row is
// appended and filled with the proposals, the dialog edits it if the instruction asks for details,
// and then it is posted for one title or its values are repeated for each marked title. Cancelling
// the dialog drops the row and leaves the total as it was.
void TF_Instrucao_Titulo::b_adicionaClick()
{
    if (pnlContaCorrente->isVisible() && !VerificaContaCorrente(false)) return;
    const TipoInstrucao tipo = LeTipoInstrucao(banco(), Edit_Instrucao->text(), false);
    if (!tipo.encontrado) {
        erro(QStringLiteral("Instrução cobrança inválida !"));
        Edit_Instrucao->setFocus();
        return;
    }
    if (tipo.permissao != 1) {
        informacao(TextoSemPermissaoInstrucao(frame::UsuarioBanco(banco()), tipo.descricao));
        return;
    }
    if (!Q_Titulo->active() || Q_Titulo->isEmpty()) return;
    const ComplementoInstrucao complemento = ComplementoDoTipo(tipo);
    // The date comes from the database server, so a wrong clock on the workstation doesn't get
    // into the instructions.
    const QDate hoje = frame::DataServidor(banco()).date();
    const bool trocaEspecie = Edit_Especie->isEnabled();
    const QString especie = Edit_Especie->text().trimmed();
    Detalhe->codigoInstrucao = Edit_Instrucao->text().trimmed();
    // The description as read now: the label is emptied by a confirmation while the code stays.
    descricaoInstrucao_ = tipo.descricao;
    Detalhe->titulosSelecionados = static_cast<int>(DBGrid1->selectedBookmarks().size());

    Q_Instrucao->append();
    aplicaComplemento(complemento);
    // Comes after aplicaComplemento on purpose: in a return, the amount worked out from the
    // current title replaces the type's default. With several titles marked, the proposal still
    // comes from the current one, and the text accepted in the dialog is used for all of them.
    if (devolucao && contexto) {
        const TituloProposto titulo{platform::valueOrZero(Q_Titulo->field(QStringLiteral("Valor")).value()),
                                    platform::valueOrZero(Q_Titulo->field(QStringLiteral("ABATIMENTO")).value()),
                                    platform::valueOrZero(Q_Titulo->field(QStringLiteral("VALOR_ABERTO")).value())};
        Q_Instrucao->field(QStringLiteral("COMPLEMENTO")).setValue(PropostaComplemento(*contexto, titulo));
    }

    if (!selecionandoVarios()) {
        preencheLinha(hoje, {}, {});
        // A change of species needs no dialog: the complement is the species code and the
        // observation a single dot. The row was already filled without them, and the second call
        // adds the two values.
        if (trocaEspecie) {
            preencheLinha(hoje, especie, QStringLiteral("."));
        } else if (platform::Dialogs::exec(*Detalhe) != QDialog::Accepted) {
            Q_Instrucao->cancel();
            atualizaBotoes();
            return;
        }
        Q_Instrucao->post();
        valor_total += platform::valueOrZero(Q_Instrucao->field(QStringLiteral("VALOR")).value());
    } else {
        Q_Instrucao->field(QStringLiteral("DATA")).setValue(hoje);
        if (!trocaEspecie && platform::Dialogs::exec(*Detalhe) != QDialog::Accepted) {
            Q_Instrucao->cancel();
            atualizaBotoes();
            return;
        }
        // The accepted values are taken out of the row now, because the loop posts that row for
        // the first title and continues on new, empty ones.
        const auto campo = [this](const char* nome) { return Q_Instrucao->field(QLatin1String(nome)).value(); };
        const QVariant data = trocaEspecie ? QVariant(hoje) : campo("DATA");
        const QVariant texto = trocaEspecie ? QVariant(especie) : campo("COMPLEMENTO");
        const QVariant observacao = trocaEspecie ? QVariant(QStringLiteral(".")) : campo("OBSERVACAO");
        const platform::Bookmark atual = Q_Titulo->bookmark();
        const QList<platform::Bookmark> escolhidos = DBGrid1->selectedBookmarks();
        Q_Titulo->disableControls();
        try {
            // Each pass fills the open row, posts it, adds its value and appends the next. Three
            // titles of 100, 50 and 25 give three posted rows, add 175 to the total and leave a
            // fourth row open, which the cancel below discards. The value must be read before the
            // append, which moves to an empty row.
            for (platform::Bookmark b : escolhidos) {
                Q_Titulo->gotoBookmark(b);
                preencheLinha(data, texto, observacao);
                Q_Instrucao->post();
                valor_total += platform::valueOrZero(campo("VALOR"));
                Q_Instrucao->append();
                aplicaComplemento(complemento);
            }
            Q_Instrucao->cancel(); // the spare row after the last title
        } catch (...) {
            // The error may come before or after a post, so the state is checked before
            // cancelling. Rows posted so far stay in the list, and their values are already in
            // valor_total.
            if (Q_Instrucao->state() == platform::DatasetState::Insert) Q_Instrucao->cancel();
            Q_Titulo->enableControls();
            throw;
        }
        // The loop moved the cursor of the title list; it returns to the title the user was on,
        // provided the bookmark still points to a row.
        if (Q_Titulo->bookmarkValid(atual)) Q_Titulo->gotoBookmark(atual);
        Q_Titulo->enableControls();
    }
    atualizaBotoes();
}

void TF_Instrucao_Titulo::b_removeClick()
{
    if (!Q_Instrucao->active() || Q_Instrucao->isEmpty()) return;
    // Only the chosen row goes, and the total loses exactly its value.
    valor_total -= platform::valueOrZero(Q_Instrucao->field(QStringLiteral("VALOR")).value());
    Q_Instrucao->remove();
    atualizaBotoes();
}

// Brings the total and the two buttons in line with the pending list. It has to run after any
// change to the rows or to valor_total; confirming is possible exactly when there is something to
// remove.
void TF_Instrucao_Titulo::atualizaBotoes()
{
    lbl_total->setText(platform::formatNumber(QStringLiteral("0.00"), valor_total));
    b_remove->setEnabled(Q_Instrucao->active() && !Q_Instrucao->isEmpty());
    b_confirmar->setEnabled(b_remove->isEnabled());
}

// Writes the pending rows as real instructions, links them to the return if there is one, and
// marks their titles as done. The window's own state changes only after the commit, so an error
// leaves the pending list in place for another attempt.
void TF_Instrucao_Titulo::b_confirmarClick()
{
    if (!Q_Instrucao->active() || Q_Instrucao->isEmpty()) return;
    platform::Connection& db = banco();
    const qint64 usuario = frame::CodigoUsuarioBanco(db);
    QList<double> novas;
    // All rows or none: a refused row leaves nothing of the others (a savepoint inside the
    // return's transaction, whose end is the return's).
    platform::Transaction transacao(db);
    Q_Instrucao->disableControls();
    try {
        for (Q_Instrucao->first(); !Q_Instrucao->eof(); Q_Instrucao->next()) {
            const auto f = [this](const char* nome) { return Q_Instrucao->field(QLatin1String(nome)).value(); };
            // The key is taken before the insert because three places need it: the instruction,
            // its link to the return, and the list PodeFechar may use to take it back.
            const double chave = frame::ProximoSequencial(db, QStringLiteral("TULVA_FIN.SQ_INSTRUCAO_TITULO"));
            // A null account becomes 0 here and goes to the table as null again, so the column
            // never receives a 0 that matches no account.
            const double conta = platform::valueOrZero(f("SEQUENCIAL_CONTA_CORRENTE"));
            db.execute(QStringLiteral(R"(
                INSERT INTO tulva_fin.instrucao_titulo (sequencial_instrucao_receber, codigo_instrucao_cobranca,
                       sequencial_titulo_receber, data, usuario, complemento, observacao, seq_conta_corrente)
                VALUES (:chave, CAST(:codigo AS numeric), :titulo, :data, :usuario, :complemento, :observacao, :conta))"),
                       {{QStringLiteral("chave"), chave},
                        {QStringLiteral("codigo"), f("CODIGO_INSTRUCAO_COBRANCA")},
                        {QStringLiteral("titulo"), f("SEQUENCIAL_TITULO_RECEBER")},
                        {QStringLiteral("data"), f("DATA")},
                        {QStringLiteral("usuario"), QString::number(usuario)},
                        {QStringLiteral("complemento"), f("COMPLEMENTO")},
                        {QStringLiteral("observacao"), f("OBSERVACAO")},
                        {QStringLiteral("conta"), conta > 0 ? QVariant(conta) : QVariant(QMetaType::fromType<double>())}});
            if (devolucao && contexto)
                db.execute(QStringLiteral("CALL tulva_ven_pkg_devolucao_pedido.relaciona_instrucao(:id_devolucao_pedido, "
                                          ":sequencial_instrucao_receber)"),
                           {{QStringLiteral("id_devolucao_pedido"), contexto->idDevolucaoPedido},
                            {QStringLiteral("sequencial_instrucao_receber"), chave}});
            // Records the title under key 5, which the filter of ForaDaChave5 reads when the list
            // is reopened.
            frame::GravaClausulaIn(db, 5, f("SEQUENCIAL_TITULO_RECEBER"));
            // Collected apart and joined to confirmadas_ after the commit; keys of rows that were
            // rolled back must not end up in the list of instructions to delete.
            novas << chave;
        }
        transacao.commit();
    } catch (...) {
        // Controls are switched back on along the error path too, or the grid would stay frozen
        // while the message is shown. The exception goes on, leaving the transaction without its
        // commit.
        Q_Instrucao->enableControls();
        throw;
    }
    Q_Instrucao->enableControls();
    confirmadas_ << novas;
    Atualiza_Dados();
    informacao(QStringLiteral("Operação confirmada !"));
}

// Readies the window for another instruction after a confirmation. The instruction code stays in
// its edit, so the next titles can be added with it; b_adicionaClick reads its description again
// for that reason.
void TF_Instrucao_Titulo::Atualiza_Dados()
{
    Q_Instrucao->emptyTable();
    valor_total = 0;
    Edit_Especie->clear();
    lbl_especie->clear();
    lbl_instrucao->clear();
    EdtEmpresaLocal->clear();
    limpaConta();
    // Hidden before the query reopens below, so beforeOpen binds a null local company and the list
    // isn't narrowed by the one just used.
    pnlContaCorrente->setVisible(false);
    atualizaBotoes();
    // The SQL is replaced while the query is closed. The reopening runs beforeOpen and afterOpen,
    // which bind the parameter again and set b_adiciona according to the titles left.
    Q_Titulo->close();
    Q_Titulo->setSql(ForaDaChave5(Q_Titulo->sql()));
    Q_Titulo->open();
}

// Sorting finds its place in the SQL through the same marker that ForaDaChave5 splits at, so the
// order chosen by the user stays outside the filter when the list is wrapped.
void TF_Instrucao_Titulo::OrdenaTitulos(int coluna) { frame::OrdenaPorColuna(*DBGrid1, coluna, MarcaOrdemTitulos()); }

// --- closing

bool TF_Instrucao_Titulo::PodeFechar()
{
    if (!devolucao || !contexto) return true;
    const ContextoDevolucao& c = *contexto;
    const bool integral = c.pedidoAgrupado == 0
                          && (c.tipo == ContextoDevolucao::Devolucao || c.tipo == ContextoDevolucao::Refaturamento)
                          && c.extensao == ContextoDevolucao::Integral && c.composicaoComissao != QLatin1String("O");
    if (!integral) return true;
    // A complement that is no number (a date, ".") counts nothing.
    const platform::Result r = banco().exec(QStringLiteral(R"(
        SELECT coalesce(sum(CASE WHEN replace(trim(i.complemento), ',', '.') ~ '^-?[0-9]+(\.[0-9]+)?$'
                                 THEN CAST(replace(trim(i.complemento), ',', '.') AS numeric) END), 0)
          FROM tulva_fin.instrucao_titulo i
         WHERE i.codigo_instrucao_cobranca = :codigo
           AND i.sequencial_titulo_receber IN (SELECT r.sequencial_titulo_receber
                                                 FROM tulva_fin.relacionamento_titulo_receber r
                                                WHERE r.sequencial_pedido = :pedido))"),
                                            {{QStringLiteral("codigo"), c.codigo_instrucao_integral},
                                             {QStringLiteral("pedido"), c.sequencialPedido}});
    const double soma = r.value(0, 0).toDouble();
    // Compared in whole cents, because doubles that stand for the same amount may differ in their
    // last digits: 150.10 and 150.1000001 both become 15010 and count as equal.
    if (qRound64(soma * 100) == qRound64(c.TOTAL_DESCONTO * 100)) return true;
    const QString mascara = QStringLiteral("###,###,##0.00");
    const QString pergunta = QStringLiteral("Valor da Instrução (R$ ") + platform::formatNumber(mascara, soma)
                             + QStringLiteral(") não confere com o Valor Total da Devolução (R$ ")
                             + platform::formatNumber(mascara, c.TOTAL_DESCONTO) + QStringLiteral("). Deseja Continuar!");
    if (platform::Messages::padrao(pergunta, QMessageBox::Information, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        return true;
    // Only what this window confirmed for this return goes: the order's other instructions (some
    // already sent to the bank) stay.
    if (!confirmadas_.isEmpty()) {
        QVariantList chaves;
        for (double k : confirmadas_) chaves << k;
        const platform::Params p{{QStringLiteral("chaves"), platform::arrayLiteral(chaves)},
                                 {QStringLiteral("devolucao"), c.idDevolucaoPedido}};
        // Both deletions succeed or fail together. The links to the return go first, as they refer
        // to the instructions deleted next, and that first statement is also limited to this
        // return's id.
        platform::Transaction transacao(banco());
        banco().execute(QStringLiteral("DELETE FROM tulva_ven.devolucao_pedido_instrucao WHERE id_devolucao_pedido = :devolucao "
                                       "AND sequencial_instrucao_receber = ANY(CAST(:chaves AS numeric[]))"),
                        p);
        banco().execute(QStringLiteral("DELETE FROM tulva_fin.instrucao_titulo "
                                       "WHERE sequencial_instrucao_receber = ANY(CAST(:chaves AS numeric[]))"),
                        p);
        transacao.commit();
        // Forgotten only after the commit; if a deletion fails, the keys remain for the next
        // attempt.
        confirmadas_.clear();
    }
    // False keeps the window open, so the user can enter instructions that match the value of the
    // return.
    return false;
}

void TF_Instrucao_Titulo::closeEvent(QCloseEvent* event)
{
    bool fecha = true;
    platform::Guarded([&] { fecha = PodeFechar(); }); // a failed check is shown and the window closes
    if (fecha) {
        TF_Single_Form::closeEvent(event);
    } else {
        // Ignoring the event is what keeps a Qt window open. The base class isn't called in this
        // case, so its own closing steps don't run for a window that stays.
        event->ignore();
    }
}

} // namespace tulva::receivables::devolucoes

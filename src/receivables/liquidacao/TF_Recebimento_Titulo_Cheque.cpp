// "Detalhes Recebimento" (the cheque settlement) and "Detalhe Recebimento Cheque" (one cheque).
#include "receivables/liquidacao/TF_Recebimento_Titulo_Cheque.h"

#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_PesquisaGlobal.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "receivables/liquidacao/LeitorCheque.h"
#include "frame/LeitorSerial.h"
#include "frame/TF_Configura_Leitor.h"
#include "receivables/liquidacao/PostagemBanco.h"
#include "receivables/liquidacao/PostagemCheque.h"
#include "receivables/liquidacao/TeclasDialogo.h"
#include "receivables/liquidacao/TF_Recebimento_Titulo.h"
#include "receivables/liquidacao/TF_Recebimento_Titulo_Banco_Detalhe.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace tulva::receivables::liquidacao {

namespace {

// Settles the staged titles with cheques in two dialogs that work inside one database transaction.
// The first lists the titles and the cheques entered, and reads both lists again after each
// change. The second edits one cheque through the first one's query and, once it is saved, adds
// its key to cheques_, the list that decides which cheques are shown and posted. Prepara must run
// before the user works, since it loads the lists and resolves the bank account that new cheques
// copy. OK hands the transaction and the posting step to the console, while Cancela rolls
// everything back.
platform::Connection& banco() { return frame::DataModule_Library->Data_Base.connection(); }
void erro(const QString& texto) { platform::Messages::padrao(texto, QMessageBox::Critical); }
QString moeda(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2); }
// Turns the keys into the array text that the cheque query casts to numeric[]. With no key, ANY
// matches no row and the grid starts empty.
QVariant chaves(const QList<double>& l) { return platform::arrayLiteral(QVariantList(l.begin(), l.end())); }

// A lookup dialog over the SQL; column coluna (from 1) of the chosen row, Null when cancelled.
QVariant pesquisa(QWidget* dono, const QString& sql, int coluna, bool palavra, const platform::Params& parametros = {})
{
    frame::TF_PesquisaGlobal dialogo(dono);
    dialogo.Query->setSql(sql);
    for (const platform::Param& p : parametros.items()) dialogo.Query->bind(p.name, p.value);
    dialogo.ResultField = coluna;
    // Goes with the SQL: the callers that pass true have a :wordsearch in their condition, and the
    // one that passes false lists everything.
    dialogo.WordSearch = palavra;
    QVariant resultado;
    dialogo.Open(resultado);
    return resultado;
}

} // namespace

TF_Recebimento_Titulo_Cheque::TF_Recebimento_Titulo_Cheque(TF_Recebimento_Titulo* console) : TFilter(console), console_(console)
{
    using platform::Arrange, platform::at, platform::grow;
    setObjectName(QStringLiteral("F_Recebimento_Titulo_Cheque"));
    setWindowTitle(QStringLiteral("Detalhes Recebimento"));
    // The dialog is closed by its OK and Cancela only.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint & ~Qt::WindowContextHelpButtonHint);
    // Begins before anything is read or saved, so that changes to the staged titles and to the
    // cheques belong to the same unit until OK or Cancela.
    unidade_ = std::make_unique<platform::Transaction>(banco());
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area conta = corpo.panel(QStringLiteral("Panel1"), Arrange::Grid);
    Edit3 = conta.lineEdit(QStringLiteral("Edit3"), QStringLiteral("Conta"), at(0, 1));
    b_conta = conta.button(QStringLiteral("b_conta"), QStringLiteral("..."), at(0, 2));
    Label_Conta = conta.label(QStringLiteral("Label_Conta"), QStringLiteral("-"), at(0, 3));
    Label_Banco = conta.label(QStringLiteral("Label_Banco"), {}, at(1, 3));
    conta.stretchColumn(3);

    // A title without a known species still appears because of the LEFT JOIN. The query only feeds
    // the grid; changes to a staged title go through the console's own dataset in b_modificaClick.
    Q_Titulos = ui.query(QStringLiteral("Q_Recebimento_Titulo"), QStringLiteral(R"(
SELECT w.sequencial_titulo_receber, s.codigo_especie, t.numero_titulo, t.codigo_cliente, t.codigo_empenho,
       t.codigo_representante, t.codigo_empresa, t.codigo_empresa_local, w.valor_bruto,
       coalesce(w.acrescimo1 + w.acrescimo2, 0) AS acrescimos, coalesce(w.desconto1 + w.desconto2, 0) AS descontos,
       w.valor_liquido
  FROM tulva_fin.work_recebimento w
  JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = w.sequencial_titulo_receber
  LEFT JOIN tulva_fin.especie_titulo s ON s.sequencial_especie_titulo = t.sequencial_especie_titulo
 ORDER BY t.numero_titulo)"));
    platform::Area titulos = corpo.group(QStringLiteral("GroupBox1"), QStringLiteral("Títulos"), Arrange::Column, grow());
    DBGrid1 = titulos.grid(QStringLiteral("DBGrid1"), ui.source(QStringLiteral("DS_Recebimento_Titulo"), Q_Titulos),
                           {
                               {QStringLiteral("CODIGO_ESPECIE"), QStringLiteral("Espécie"), 60},
                               {QStringLiteral("NUMERO_TITULO"), QStringLiteral("Título"), 100},
                               {QStringLiteral("VALOR_BRUTO"), QStringLiteral("Valor"), 90},
                               {QStringLiteral("ACRESCIMOS"), QStringLiteral("Acréscimos"), 90},
                               {QStringLiteral("DESCONTOS"), QStringLiteral("Descontos"), 90},
                               {QStringLiteral("VALOR_LIQUIDO"), QStringLiteral("Líquido"), 90},
                           },
                           grow());
    DBGrid1->setReadOnly(true);
    platform::Area botoesTitulo = titulos.nested(Arrange::Row);
    b_modifica = botoesTitulo.button(QStringLiteral("b_modifica"), QStringLiteral("Modifica"));
    b_exclui = botoesTitulo.button(QStringLiteral("b_exclui"), QStringLiteral("Exclui"));
    botoesTitulo.stretch();
    Label_Total = botoesTitulo.display(QStringLiteral("Label_Total"), QStringLiteral("Total"));

    // Selects by key and not by title or date, so only cheques entered in this dialog can appear.
    // BANCO, DESCRICAO_ESPECIE and CLIENTE come from joined tables and are there for display.
    Q_Cheque_Pre = ui.query(QStringLiteral("Q_Cheque_Pre"), QStringLiteral(R"(
SELECT c.sequencial_cheque_pre, c.codigo_empresa, c.codigo_empresa_local, c.codigo_representante, c.sequencial_conta_corrente,
       c.codigo_cliente, c.codigo_empenho, c.codigo_tipo_baixa, c.data, c.vencimento_original, c.vencimento, c.codigo_banco,
       b.nome AS banco, c.codigo_agencia, c.numero_conta, c.numero_cheque, e.codigo_especie, e.descricao AS descricao_especie,
       c.codigo_barra, c.portador, c.valor, c.numero_cobranca, c.tipo_pessoa, cl.razao_social AS cliente
  FROM tulva_fin.cheque_pre c
  LEFT JOIN tulva_fin.banco b ON b.codigo_banco = c.codigo_banco
  LEFT JOIN tulva_fin.especie_titulo e ON e.sequencial_especie_titulo = c.sequencial_especie_titulo
  LEFT JOIN tulva_fin.cliente cl ON cl.codigo_cliente = c.codigo_cliente
 WHERE c.sequencial_cheque_pre = ANY (CAST(:CHAVES AS numeric[]))
 ORDER BY c.sequencial_cheque_pre)"));
    // The rows come from a join, so changes are cached and written through the update object's
    // statements.
    Q_Cheque_Pre->setCachedUpdates(true);
    UPD_Cheque_Pre = new platform::UpdateSql(this);
    UPD_Cheque_Pre->setObjectName(QStringLiteral("UPD_Cheque_Pre"));
    // One statement serves both inserting and modifying, so a change to SqlGravaCheque affects new
    // and existing cheques alike.
    UPD_Cheque_Pre->insertSql = SqlGravaCheque();
    UPD_Cheque_Pre->modifySql = SqlGravaCheque();
    UPD_Cheque_Pre->deleteSql =
        QStringLiteral("DELETE FROM tulva_fin.cheque_pre WHERE sequencial_cheque_pre = :OLD_SEQUENCIAL_CHEQUE_PRE");
    Q_Cheque_Pre->setUpdateObject(UPD_Cheque_Pre);
    // The key list is bound again at each opening, so closing and opening the query is enough to
    // show a cheque just added to or removed from cheques_.
    Q_Cheque_Pre->beforeOpen = [this](platform::Dataset&) { Q_Cheque_Pre->bind(QStringLiteral("CHAVES"), chaves(cheques_)); };
    // Set at each opening, when the query's fields exist; the column is looked up without assuming
    // it is there.
    Q_Cheque_Pre->afterOpen = [](platform::Dataset& d) {
        if (platform::Field* f = d.findField(QStringLiteral("VALOR"))) f->displayFormat = QStringLiteral(",0.00");
    };
    platform::Area cheques = corpo.group(QStringLiteral("GroupBox2"), QStringLiteral("Cheques"), Arrange::Column, grow());
    DBGrid2 = cheques.grid(QStringLiteral("DBGrid2"), ui.source(QStringLiteral("DS_Cheque_Pre"), Q_Cheque_Pre),
                           {
                               {QStringLiteral("CODIGO_BANCO"), QStringLiteral("Banco"), 50},
                               {QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("Agência"), 60},
                               {QStringLiteral("NUMERO_CONTA"), QStringLiteral("Conta"), 80},
                               {QStringLiteral("NUMERO_CHEQUE"), QStringLiteral("Cheque"), 70},
                               {QStringLiteral("CLIENTE"), QStringLiteral("Sacado"), 200},
                               {QStringLiteral("VALOR"), QStringLiteral("Valor"), 90},
                           },
                           grow());
    DBGrid2->setReadOnly(true);
    platform::Area botoesCheque = cheques.nested(Arrange::Row);
    SpeedButton1 = botoesCheque.button(QStringLiteral("SpeedButton1"), QStringLiteral("Adiciona"));
    SpeedButton2 = botoesCheque.button(QStringLiteral("SpeedButton2"), QStringLiteral("Modifica"));
    SpeedButton3 = botoesCheque.button(QStringLiteral("SpeedButton3"), QStringLiteral("Exclui"));
    botoesCheque.stretch();
    lbTotalCheque = botoesCheque.display(QStringLiteral("lbTotalCheque"), QStringLiteral("Total"));

    ui.on(Edit3, &QLineEdit::editingFinished, [this] { Edit3Exit(); });
    ui.on(b_conta, [this] { b_contaClick(); });
    ui.on(b_modifica, [this] { b_modificaClick(); });
    // A double click does the same as the button, here and on the cheque grid below.
    ui.on(DBGrid1, &QAbstractItemView::doubleClicked, [this] { b_modificaClick(); });
    ui.on(b_exclui, [this] { b_excluiClick(); });
    ui.on(SpeedButton1, [this] { SpeedButton1Click(); });
    ui.on(SpeedButton2, [this] { SpeedButton2Click(); });
    ui.on(SpeedButton3, [this] { SpeedButton3Click(); });
    ui.on(DBGrid2, &QAbstractItemView::doubleClicked, [this] { SpeedButton2Click(); });
    LigaPesquisas(ui, this, {{Edit3, b_conta}});
    // Each grid's keys: Enter modifies its current row, Insert adds a cheque, Ctrl+Del deletes.
    for (const QKeySequence& enter : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        // Qt tells the main Return key from the keypad Enter, hence the two sequences for one
        // action.
        AtalhoGrade(DBGrid1, QStringLiteral("Modifica1"), enter, b_modifica);
        AtalhoGrade(DBGrid2, QStringLiteral("Modifica2"), enter, SpeedButton2);
    }
    AtalhoGrade(DBGrid1, QStringLiteral("Exclui1"), QKeySequence(Qt::CTRL | Qt::Key_Delete), b_exclui);
    AtalhoGrade(DBGrid2, QStringLiteral("Adiciona2"), QKeySequence(Qt::Key_Insert), SpeedButton1);
    AtalhoGrade(DBGrid2, QStringLiteral("Exclui2"), QKeySequence(Qt::CTRL | Qt::Key_Delete), SpeedButton3);
    // Created last: its constructor takes the data source of DBGrid2 and hooks itself to
    // Q_Cheque_Pre, so both must already exist.
    detalhe = new TF_Recebimento_Titulo_Cheque_Detalhe(this);
    resize(680, 560);
}

TF_Recebimento_Titulo_Cheque::~TF_Recebimento_Titulo_Cheque()
{
    // Deleted by hand while Q_Cheque_Pre is still alive, because its destructor clears a hook on
    // that query. Left to Qt's parent and child cleanup, it would go only after this class's own
    // members.
    delete detalhe;
    // The hooks capture this dialog or serve it alone; once cleared, the query can no longer call
    // back while the rest is torn down.
    Q_Cheque_Pre->beforeOpen = nullptr;
    Q_Cheque_Pre->afterOpen = nullptr;
    // Without "OK" the unit goes: the cheques saved in it with it.
    unidade_.reset();
}

bool TF_Recebimento_Titulo_Cheque::eventFilter(QObject* objeto, QEvent* evento)
{
    // Closed by OK and Cancela only: F4 never reaches a control or closes the dialog.
    if (EngoleF4(evento)) return true;
    return TFilter::eventFilter(objeto, evento);
}

// Counts what the grid holds, so it is current only after reabreTitulos; a closed query counts as
// no title.
int TF_Recebimento_Titulo_Cheque::TitulosStaged() const { return Q_Titulos->active() ? Q_Titulos->recordCount() : 0; }

// Sums in the database and not over the grid. An empty staging table gives 0, since the sum of no
// rows is Null and coalesce replaces it. The detail dialog also proposes this total as the value
// of the first cheque.
double TF_Recebimento_Titulo_Cheque::TotalStaged() const
{
    return banco().exec(QStringLiteral("SELECT coalesce(sum(valor_liquido), 0) FROM tulva_fin.work_recebimento")).value(0, 0).toDouble();
}

// Reopening loses the current row; a caller that wants to stay on it has to locate it again, as
// b_modificaClick does.
void TF_Recebimento_Titulo_Cheque::reabreTitulos()
{
    Q_Titulos->close();
    Q_Titulos->open();
    Label_Total->setText(moeda(TotalStaged()));
}

// The total is added up from the rows just read, so it must follow the opening.
void TF_Recebimento_Titulo_Cheque::reabreCheques()
{
    Q_Cheque_Pre->close();
    Q_Cheque_Pre->open();
    lbTotalCheque->setText(moeda(platform::sumOf(*Q_Cheque_Pre, QStringLiteral("VALOR"))));
}

// Works on the count of staged titles and the count of keys in cheques_, so it must run after both
// are up to date. With two titles and one cheque entered, "Adiciona" is closed.
void TF_Recebimento_Titulo_Cheque::aplicaRegraUmCheque()
{
    SpeedButton1->setEnabled(PermiteNovoCheque(TitulosStaged(), int(cheques_.size())));
}

// Sets the dialog up for the operation in operacao_cheque. Both lists are loaded first, then the
// account of the settlement type is proposed and resolved.
void TF_Recebimento_Titulo_Cheque::Prepara()
{
    // Outside a new settlement, cheques are neither added nor deleted and titles are not removed;
    // modifying stays available.
    const bool novo = operacao_cheque == QStringLiteral("N");
    SpeedButton1->setEnabled(novo);
    SpeedButton3->setEnabled(novo);
    b_exclui->setEnabled(novo);
    reabreTitulos();
    reabreCheques();
    const platform::Result tipo = banco().exec(QStringLiteral(R"(
SELECT c.numero_conta, coalesce(b.permite_alterar_conta, 1)
  FROM tulva_fin.tipo_baixa b
  LEFT JOIN tulva_fin.conta_corrente c ON c.sequencial_conta_corrente = b.sequencial_conta_corrente
 WHERE b.codigo_tipo_baixa = :tipo)"),
                                               {{QStringLiteral("tipo"), platform::numberOrZero(console_->Edit3->text().trimmed())}});
    // The account may be changed when the type is unknown or its flag is Null, and is locked only
    // by an explicit 0.
    const bool altera = tipo.rowCount() == 0 || tipo.value(0, 1).toInt() != 0;
    // A type without an account of its own empties the field, since the LEFT JOIN then gives a
    // Null number.
    if (tipo.rowCount() > 0) Edit3->setText(tipo.value(0, 0).toString());
    Edit3->setReadOnly(!altera);
    b_conta->setEnabled(altera);
    // Silent because the proposed account may be blank at this point: the labels and seq_conta are
    // filled without an error message or a jump of the focus.
    Edit3Exit(true);
}

// Resolves the typed number to the key of a bank account, given the settlement type and the chosen
// local company. The result is kept in seq_conta for the cheques to come, and the return value
// tells SpeedButton1Click whether it may go on.
bool TF_Recebimento_Titulo_Cheque::Edit3Exit(bool silencioso)
{
    const QVariant conta = ContaRecebimento(banco(), Edit3->text(), platform::numberOrZero(console_->Edit3->text().trimmed()),
                                            console_->EscolhaLocal());
    if (conta.isNull()) {
        // Zero marks "no valid account"; without this reset a new cheque would take the account
        // resolved earlier.
        seq_conta = 0;
        Label_Conta->setText(QStringLiteral("-"));
        Label_Banco->clear();
        if (!silencioso) {
            erro(QStringLiteral("Número de Conta Corrente Inválido !"));
            Edit3->setFocus();
        }
        return false;
    }
    seq_conta = conta.toDouble();
    // In SQL a Null operand makes the whole concatenation Null, so coalesce keeps the bank code
    // visible when the bank has no name.
    const platform::Result r = banco().exec(QStringLiteral(R"(
SELECT c.nome, b.codigo_banco || ' - ' || coalesce(b.nome, ''), a.codigo_agencia
  FROM tulva_fin.conta_corrente c
  JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
  LEFT JOIN tulva_fin.banco b ON b.codigo_banco = a.codigo_banco
 WHERE c.sequencial_conta_corrente = :conta)"),
                                            {{QStringLiteral("conta"), seq_conta}});
    Label_Conta->setText(r.value(0, 0).toString());
    Label_Banco->setText(r.value(0, 1).toString() + QStringLiteral(" / ") + r.value(0, 2).toString());
    return true;
}

void TF_Recebimento_Titulo_Cheque::b_contaClick()
{
    if (!b_conta->isEnabled()) return;
    // Offers active accounts that the settlement type permits. The company condition applies only
    // when the configuration sets utiliza_empresa_local to 1; with 0, Null or no configuration
    // row, accounts of all companies are listed. Column 1, the account number, is returned.
    const QVariant conta = pesquisa(this, QStringLiteral(R"(
SELECT c.numero_conta AS "Conta", c.nome AS "Nome", a.nome AS "Agência", b.nome AS "Banco"
  FROM tulva_fin.conta_corrente c
  JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
  LEFT JOIN tulva_fin.banco b ON b.codigo_banco = a.codigo_banco
 WHERE upper(c.nome) LIKE :wordsearch AND c.ativa = 'S'
   AND tulva_fin_pkg_tipo_baixa.permissao_conta_corrente(CAST(:tipo AS numeric), c.sequencial_conta_corrente) = 1
   AND (coalesce((SELECT g.utiliza_empresa_local FROM tulva.config_tulva g LIMIT 1), 0) <> 1
        OR c.codigo_empresa = CAST(:local AS numeric)
        OR c.codigo_empresa IN (SELECT e.codigo_empresa FROM tulva_fis.filial e WHERE e.codigo_empresa_filial = CAST(:local AS numeric)))
 ORDER BY 2)"),
                                    1, true,
                                    {{QStringLiteral("tipo"), platform::numberOrZero(console_->Edit3->text().trimmed())},
                                     {QStringLiteral("local"), console_->EscolhaLocal()}});
    if (conta.isNull()) return;
    // Setting the text from code does not emit editingFinished, so the account is resolved by the
    // explicit call that follows.
    Edit3->setText(conta.toString());
    Edit3Exit();
}

void TF_Recebimento_Titulo_Cheque::b_modificaClick()
{
    // The per-title dialog on the current staged title through the console's staging dataset
    // (its update object and account derivation), saved inside this dialog's unit; then the
    // titles and their total are read again.
    if (!Q_Titulos->active() || Q_Titulos->isEmpty()) return;
    // Kept before the query is reopened, both to find the title in the staging dataset and to
    // return to the same grid row afterwards.
    const QVariant titulo = Q_Titulos->field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).value();
    platform::Query& staging = *console_->Q_Recebimento_Titulo;
    console_->AbreStaging();
    // A title no longer staged opens no dialog, but the lists are still read again below.
    if (staging.locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), titulo)) {
        TF_Recebimento_Titulo_Banco_Detalhe dialogo(this);
        // valores_travados keeps its default here, so amounts as well as accounts can be edited as
        // far as the parameters allow.
        dialogo.devolucao = console_->devolucao;
        dialogo.empresa_local = console_->EscolhaLocal();
        dialogo.AlteraRegistro(staging);
    }
    // The dialog lived in the inner block and is already destroyed, so no control is attached to
    // the dataset when it closes.
    staging.close();
    reabreTitulos();
    Q_Titulos->locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), titulo);
}

void TF_Recebimento_Titulo_Cheque::b_excluiClick()
{
    if (Q_Titulos->isEmpty()) return;
    if (platform::Messages::padrao(QStringLiteral("Deseja excluir registro?"), QMessageBox::Question,
                                   QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // Takes the title out of the staging table only; titulo_receber is not touched. The deletion
    // is part of the open unit, so Cancela undoes it.
    banco().exec(QStringLiteral("DELETE FROM tulva_fin.work_recebimento WHERE sequencial_titulo_receber = :titulo"),
                 {{QStringLiteral("titulo"), Q_Titulos->field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).value()}});
    reabreTitulos();
    // Fewer titles may allow another cheque. The rule counts the rows of Q_Titulos, so it follows
    // the reopening.
    aplicaRegraUmCheque();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton1Click()
{
    if (!SpeedButton1->isEnabled()) return;
    // A new cheque copies seq_conta, so an unresolved account is tried once more, this time with
    // its message, and the entry stops if it fails.
    if (seq_conta == 0 && !Edit3Exit()) return;
    operacao = QStringLiteral("N");
    // Only the first cheque is offered the staged total. With titles adding up to 300,00 the first
    // cheque starts at 300,00 and a second one starts without a value.
    detalhe->mostra_valor = cheques_.isEmpty();
    detalhe->NovoRegistro(*Q_Cheque_Pre);
    // The detail's Grava has by now added the keys of saved cheques, so reopening brings them into
    // the grid.
    reabreCheques();
    aplicaRegraUmCheque();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton2Click()
{
    if (Q_Cheque_Pre->isEmpty()) return;
    operacao = QStringLiteral("A");
    detalhe->B_Novo->setEnabled(operacao_cheque == QStringLiteral("N"));
    detalhe->AlteraRegistro(*Q_Cheque_Pre);
    // Reopened even when the user left without saving, so the grid and the total show what the
    // database holds.
    reabreCheques();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton3Click()
{
    // The button state is tested here as well, so that deletion stays closed outside a new
    // settlement however this is called.
    if (Q_Cheque_Pre->isEmpty() || !SpeedButton3->isEnabled()) return;
    // Read before the deletion, because afterwards the current row is another one or none.
    const double chave = Q_Cheque_Pre->field(QStringLiteral("SEQUENCIAL_CHEQUE_PRE")).asFloat();
    // The key leaves the list only when the deletion was carried out. Keys are whole numbers,
    // which a double holds exactly up to 2^53, so comparing them for equality works.
    if (detalhe->ExcluiRegistro(*Q_Cheque_Pre)) cheques_.removeAll(chave);
    aplicaRegraUmCheque();
    reabreCheques();
}

void TF_Recebimento_Titulo_Cheque::B_OKClick()
{
    // The posting is passed as a step for ConcluiLiquidacao to run, together with the unit it
    // belongs to. The dialog closes only on true; otherwise the user stays in it.
    if (console_->ConcluiLiquidacao(*unidade_, [this] { PostaRecebimentoCheque(banco(), cheques_); })) accept();
}

void TF_Recebimento_Titulo_Cheque::B_CancelaClick()
{
    // Undoes the cheques saved and the staged titles changed since the dialog was built. The keys
    // are dropped as well, since their rows no longer exist.
    unidade_->rollback();
    cheques_.clear();
    reject();
}

// Builds the entry of one cheque on top of the owner's objects: it has no query of its own, fills
// new rows through a hook on the owner's query and listens to the cheque reader.
TF_Recebimento_Titulo_Cheque_Detalhe::TF_Recebimento_Titulo_Cheque_Detalhe(TF_Recebimento_Titulo_Cheque* dono)
    : TF_DetailGrid2(dono), dono_(dono)
{
    using platform::Arrange, platform::at;
    setObjectName(QStringLiteral("F_Recebimento_Titulo_Cheque_Detalhe"));
    setWindowTitle(QStringLiteral("Detalhe Recebimento Cheque"));
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    // Shares the grid's data source, so the fields edit the row that is current in the cheque
    // grid.
    platform::DataSource* fonte = dono->DBGrid2->dataSource();
    platform::Area corpo = ui.area(Corpo, Arrange::Grid);
    DBEdit_Banco = corpo.edit(QStringLiteral("DBEdit_Banco"), {fonte, QStringLiteral("CODIGO_BANCO")}, QStringLiteral("Banco"), at(0, 1));
    b_banco = corpo.button(QStringLiteral("b_banco"), QStringLiteral("..."), at(0, 2));
    Label_Banco = corpo.label(QStringLiteral("Label_Banco"), {}, at(0, 3));
    DBEdit_Agencia = corpo.edit(QStringLiteral("DBEdit_Agencia"), {fonte, QStringLiteral("CODIGO_AGENCIA")}, QStringLiteral("Agência"),
                                at(1, 1));
    DBEdit_Conta = corpo.edit(QStringLiteral("DBEdit_Conta"), {fonte, QStringLiteral("NUMERO_CONTA")}, QStringLiteral("Conta"), at(2, 1));
    DBEdit_Cheque = corpo.edit(QStringLiteral("DBEdit_Cheque"), {fonte, QStringLiteral("NUMERO_CHEQUE")}, QStringLiteral("Cheque"),
                               at(3, 1));
    DBEdit_Especie = corpo.edit(QStringLiteral("DBEdit_Especie"), {fonte, QStringLiteral("CODIGO_ESPECIE")}, QStringLiteral("Espécie"),
                                at(4, 1));
    B_Especie = corpo.button(QStringLiteral("B_Especie"), QStringLiteral("..."), at(4, 2));
    Label_Especie = corpo.label(QStringLiteral("Label_Especie"), {}, at(4, 3));
    DBEdit4 = corpo.edit(QStringLiteral("DBEdit4"), {fonte, QStringLiteral("CODIGO_BARRA")}, QStringLiteral("Código Barras"), at(5, 1));
    B_CodigoBarra = corpo.button(QStringLiteral("B_CodigoBarra"), QStringLiteral("..."), at(5, 2));
    DBVencimentoOriginal = corpo.dateEdit(QStringLiteral("DBVencimentoOriginal"), {fonte, QStringLiteral("VENCIMENTO_ORIGINAL")},
                                          QStringLiteral("Vencimento Original"), at(6, 1));
    DBVencimento = corpo.dateEdit(QStringLiteral("DBVencimento"), {fonte, QStringLiteral("VENCIMENTO")}, QStringLiteral("Vencimento"),
                                  at(7, 1));
    DBEdit_Portador = corpo.edit(QStringLiteral("DBEdit_Portador"), {fonte, QStringLiteral("PORTADOR")}, QStringLiteral("Portador"),
                                 at(8, 1));
    DBEdit_Valor = corpo.edit(QStringLiteral("DBEdit_Valor"), {fonte, QStringLiteral("VALOR")}, QStringLiteral("Valor"), at(9, 1));
    Label_Empenho = corpo.label(QStringLiteral("Label_Empenho"), QStringLiteral("Empenho"), at(10, 0));
    Label_Cliente = corpo.label(QStringLiteral("Label_Cliente"), {}, at(10, 1));
    B_Porta = corpo.button(QStringLiteral("B_Porta"), QStringLiteral("Configurar"), at(11, 1));
    ComLed1 = corpo.label(QStringLiteral("ComLed1"), QStringLiteral("●"), at(11, 2));
    ComLed1->setToolTip(QStringLiteral("Leitor Desativado"));
    corpo.stretchColumn(3);
    FirstTabField = DBEdit_Banco;

    leitor = new frame::LeitorSerial(frame::kMolduraCheque, this);
    connect(leitor, &frame::LeitorSerial::estado, this, [this](bool aberto) {
        ComLed1->setToolTip(aberto ? QStringLiteral("Leitor Ativado") : QStringLiteral("Leitor Desativado"));
    });
    // A reading counts only while this dialog is the active window; LeLinha drops the others, so a
    // cheque passed through the reader while another window is in front does not overwrite the
    // row.
    connect(leitor, &frame::LeitorSerial::pacote, this,
            [this](const QString& linha) { LeLinha(linha, QApplication::activeWindow() == this || isActiveWindow()); });

    // Runs for each new cheque, including one started from within this dialog. It draws on the
    // owner's current title, resolved account and console, all of which must be ready before
    // NovoRegistro.
    dono->Q_Cheque_Pre->onNewRecord = [this](platform::Dataset& d) {
        // Representative, customer and CODIGO_EMPENHO come from the title that is current in the
        // grid, even when several titles are staged.
        platform::Query& t = *dono_->Q_Titulos;
        // The key is drawn at the start and not at saving, so Grava can register the cheque in
        // cheques_ by a key it already knows.
        d.field(QStringLiteral("SEQUENCIAL_CHEQUE_PRE")).setValue(frame::ProximoSequencial(banco(), QStringLiteral("tulva_fin.sq_cheque_pre")));
        // The cheque is the local company's, of a person until the entry says otherwise.
        d.field(QStringLiteral("TIPO_PESSOA")).setValue(QStringLiteral("F"));
        d.field(QStringLiteral("CODIGO_EMPRESA")).setValue(dono_->console()->EmpresaLocal());
        d.field(QStringLiteral("CODIGO_EMPRESA_LOCAL")).setValue(dono_->console()->EmpresaLocal());
        d.field(QStringLiteral("DATA")).setValue(dono_->console()->DataBase->date());
        d.field(QStringLiteral("CODIGO_REPRESENTANTE")).setValue(t.field(QStringLiteral("CODIGO_REPRESENTANTE")).value());
        d.field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setValue(dono_->seq_conta);
        d.field(QStringLiteral("CODIGO_TIPO_BAIXA")).setValue(platform::numberOrZero(dono_->console()->Edit3->text().trimmed()));
        d.field(QStringLiteral("CODIGO_CLIENTE")).setValue(t.field(QStringLiteral("CODIGO_CLIENTE")).value());
        d.field(QStringLiteral("CODIGO_EMPENHO")).setValue(t.field(QStringLiteral("CODIGO_EMPENHO")).value());
        d.field(QStringLiteral("NUMERO_COBRANCA")).setValue(0);
        // mostra_valor is set by SpeedButton1Click just before the new row is created.
        if (mostra_valor) d.field(QStringLiteral("VALOR")).setValue(dono_->TotalStaged());
        // Proposes the species that the company's parameters name for cheques. When none is set
        // the join returns no row and the fields stay as they are for the user to fill.
        const platform::Result especie = banco().exec(QStringLiteral(R"(
SELECT e.codigo_especie, e.descricao FROM tulva_fin.parametros p
  JOIN tulva_fin.especie_titulo e ON e.sequencial_especie_titulo = p.sequencial_especie_cheque
 WHERE p.codigo_empresa = :empresa)"),
                                                      {{QStringLiteral("empresa"), dono_->console()->EmpresaLocal()}});
        if (especie.rowCount() > 0) {
            d.field(QStringLiteral("CODIGO_ESPECIE")).setValue(especie.value(0, 0));
            d.field(QStringLiteral("DESCRICAO_ESPECIE")).setValue(especie.value(0, 1));
        }
    };
    DBEdit_Banco->onExit = [this](QWidget&) { BancoExit(); };
    DBEdit_Especie->onExit = [this](QWidget&) { EspecieExit(); };
    DBEdit4->onExit = [this](QWidget&) { DBEdit4Exit(); };
    DBVencimentoOriginal->onExit = [this](QWidget&) { VencimentoOriginalExit(); };
    DBVencimento->onExit = [this](QWidget&) { VencimentoExit(); };
    ui.on(B_Porta, [this] { B_PortaClick(); });
    ui.on(b_banco, [this] {
        if (!b_banco->isEnabled()) return;
        // Column 2, the bank code, is returned although the search is by name.
        const QVariant codigo = pesquisa(this, QStringLiteral(R"(
SELECT nome AS "Banco", codigo_banco AS "Código" FROM tulva_fin.banco WHERE upper(nome) LIKE :wordsearch ORDER BY 1)"),
                                         2, true);
        if (codigo.isNull()) return;
        MainTable->field(QStringLiteral("CODIGO_BANCO")).setValue(codigo);
        // The code was written into the row and not typed, so the name is refreshed by calling the
        // exit handler directly.
        BancoExit();
        DBEdit_Banco->setFocus();
    });
    ui.on(B_Especie, [this] { B_EspecieClick(); });
    LigaPesquisas(ui, this, {{DBEdit_Banco, b_banco}, {DBEdit_Especie, B_Especie}});
    ui.on(B_CodigoBarra, [this] {
        // Opens the bar code for typing when the reader normally fills it; DBEdit4Exit closes it
        // again.
        DBEdit4->setReadOnly(false);
        DBEdit4->setFocus();
    });
    resize(520, 420);
}

// The hook captures this dialog, while the query belongs to the owner and lives on.
TF_Recebimento_Titulo_Cheque_Detalhe::~TF_Recebimento_Titulo_Cheque_Detalhe() { dono_->Q_Cheque_Pre->onNewRecord = nullptr; }

// Shows the names belonging to the row, applies the limit on cheques and then opens the fields
// according to the reader's configuration.
void TF_Recebimento_Titulo_Cheque_Detalhe::FormShow()
{
    platform::Query& c = *dono_->Q_Cheque_Pre;
    Label_Empenho->setText(frame::LeConfig(banco(), QStringLiteral("plano_contas_unificado")).toInt() != 0 ? QStringLiteral("Conta Contábil")
                                                                                                          : QStringLiteral("Empenho"));
    Label_Cliente->setText(c.field(QStringLiteral("CLIENTE")).asString());
    Label_Especie->setText(c.field(QStringLiteral("DESCRICAO_ESPECIE")).asString());
    // A new row has only the customer's code, as the name comes from the join when the query is
    // read; it is therefore looked up here.
    if (c.field(QStringLiteral("CLIENTE")).isNull())
        Label_Cliente->setText(banco()
                                   .exec(QStringLiteral("SELECT razao_social FROM tulva_fin.cliente WHERE codigo_cliente = CAST(:c AS numeric)"),
                                         {{QStringLiteral("c"), c.field(QStringLiteral("CODIGO_CLIENTE")).value()}})
                                   .value(0, 0)
                                   .toString());
    // The one-cheque rule: two titles and a cheque already entered take no other.
    const bool umSo = !PermiteNovoCheque(dono_->TitulosStaged(), int(dono_->cheques_.size()));
    // Only a new row is refused. A cheque already entered can still be opened and changed when the
    // limit is reached.
    if (umSo && c.state() == platform::DatasetState::Insert) {
        c.cancel();
        dono_->SpeedButton1->setEnabled(false);
        close();
        return;
    }
    B_Novo->setEnabled(!umSo);
    utiliza_leitor_cheque = frame::LeConfig(banco(), QStringLiteral("utiliza_leitor_cheque")).toInt();
    // With the reader in use, bank, branch, account and cheque number are closed to typing and
    // come from the line read; any setting other than 1 leaves them to the keyboard.
    const bool comLeitor = utiliza_leitor_cheque == 1;
    B_Porta->setVisible(comLeitor);
    ComLed1->setVisible(comLeitor);
    for (platform::DBEdit* e : {DBEdit_Banco, DBEdit_Agencia, DBEdit_Conta, DBEdit_Cheque}) e->setReadOnly(comLeitor);
    b_banco->setEnabled(!comLeitor);
    if (!comLeitor) {
        // Without a reader the bar code has no source, so both the field and its button are
        // closed.
        DBEdit4->setReadOnly(true);
        B_CodigoBarra->setEnabled(false);
        return;
    }
    // Must come first, as it sets Tipo_Leitor, on which the next lines depend.
    ConfiguraLeitor();
    // Type "L" enters its line through the bar code field, which stays open. For other types the
    // field is locked and the button opens it when needed.
    const bool digitado = Tipo_Leitor == QStringLiteral("L");
    DBEdit4->setReadOnly(!digitado);
    B_CodigoBarra->setEnabled(!digitado);
    DBEdit4->setFocus();
}

// Without reader parameters the type is left empty and no port is opened. Only type "S" uses the
// serial port, and a port that fails to open gives a message but leaves the dialog usable.
void TF_Recebimento_Titulo_Cheque_Detalhe::ConfiguraLeitor()
{
    const std::optional<frame::ParametroLeitor> p = frame::LeParametroLeitor(banco());
    Tipo_Leitor = p ? p->tipo : QString();
    if (Tipo_Leitor != QStringLiteral("S")) return;
    if (!leitor->abre(frame::ConfiguraSerial(*p, leitor->configuracao()))) erro(frame::kFalhaLeitor);
}

// Serves both the serial reader and the line entered in the bar code field, turning one line into
// the fields of the cheque.
void TF_Recebimento_Titulo_Cheque_Detalhe::LeLinha(const QString& linha, bool ativa)
{
    if (!ativa || !MainTable) return;
    try {
        // Decoded before the row is touched: a line that cannot be decoded throws here and leaves
        // the cheque as it was.
        const LeituraCheque l = LeLinhaCheque(linha);
        platform::Query& c = *MainTable;
        if (c.state() == platform::DatasetState::Browse) c.edit();
        c.field(QStringLiteral("CODIGO_BANCO")).setValue(l.banco);
        // Follows the bank code because it reads that field to find the name.
        BancoExit();
        c.field(QStringLiteral("CODIGO_AGENCIA")).setValue(l.agencia);
        c.field(QStringLiteral("NUMERO_CHEQUE")).setValue(l.cheque);
        c.field(QStringLiteral("NUMERO_CONTA")).setValue(l.conta);
        c.field(QStringLiteral("CODIGO_BARRA")).setValue(l.codigoBarra);
        // The line carries no due date, so the user continues there.
        if (DBVencimentoOriginal->isEnabled()) DBVencimentoOriginal->setFocus();
    } catch (const std::exception&) {
        erro(QStringLiteral("Erro na leitura do cheque!"));
    }
}

// Refreshes the bank's name in the row and on the label from the code currently in the row,
// whoever wrote it.
void TF_Recebimento_Titulo_Cheque_Detalhe::BancoExit()
{
    platform::Query& c = *MainTable;
    // Compared as text, with the number formatted without decimals or exponent: 237 is sent as
    // "237".
    const QVariant nome = banco()
                              .exec(QStringLiteral("SELECT nome FROM tulva_fin.banco WHERE CAST(codigo_banco AS text) = :codigo"),
                                    {{QStringLiteral("codigo"), QString::number(c.field(QStringLiteral("CODIGO_BANCO")).asFloat(), 'f', 0)}})
                              .value(0, 0);
    c.field(QStringLiteral("BANCO")).setValue(nome);
    Label_Banco->setText(nome.toString());
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_EspecieClick()
{
    if (!B_Especie->isEnabled()) return;
    // This list has no search word, hence the false; column 2, the species code, is returned.
    const QVariant codigo = pesquisa(this, QStringLiteral(R"(
SELECT descricao AS "Descrição", codigo_especie AS "Código" FROM tulva_fin.especie_titulo ORDER BY descricao)"),
                                     2, false);
    if (codigo.isNull()) return;
    MainTable->field(QStringLiteral("CODIGO_ESPECIE")).setValue(codigo);
    EspecieExit();
    DBEdit_Especie->setFocus();
}

void TF_Recebimento_Titulo_Cheque_Detalhe::EspecieExit()
{
    platform::Query& c = *MainTable;
    // min makes the query return exactly one row: Null when the code does not exist, and a single
    // description when several species share the code.
    const QVariant descricao = banco()
                                   .exec(QStringLiteral("SELECT min(descricao) FROM tulva_fin.especie_titulo WHERE codigo_especie = :codigo"),
                                         {{QStringLiteral("codigo"), c.field(QStringLiteral("CODIGO_ESPECIE")).asString().trimmed()}})
                                   .value(0, 0);
    c.field(QStringLiteral("DESCRICAO_ESPECIE")).setValue(descricao);
    Label_Especie->setText(descricao.toString());
}

// Treats what was entered in the open bar code field as a reading, then checks the length of what
// the row holds.
void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit4Exit()
{
    platform::Query& c = *MainTable;
    // A locked field was not typed in, so leaving it does not decode the line again.
    if (utiliza_leitor_cheque == 1 && !DBEdit4->isReadOnly()) LeLinha(DBEdit4->text());
    const QString linha = c.field(QStringLiteral("CODIGO_BARRA")).asString();
    // A new cheque may go without a bar code, but one that is present must have exactly 30
    // characters: 29 or 31 stop here. Existing cheques are not checked.
    if (c.state() == platform::DatasetState::Insert && !linha.isEmpty() && linha.size() != 30) {
        erro(QStringLiteral("Quantidade de caracteres inválida para o código de barras !"));
        DBEdit4->setFocus();
        throw platform::Abort();
    }
    // An enabled button means that typing was a temporary exception. After a wrong length this is
    // not reached, so the field stays open for correction.
    if (B_CodigoBarra->isEnabled()) DBEdit4->setReadOnly(true);
}

// Acts on new cheques only, so an existing one with a past date can be opened and left unchanged.
// It either returns true or aborts.
bool TF_Recebimento_Titulo_Cheque_Detalhe::VencimentoOriginalExit()
{
    platform::Query& c = *MainTable;
    if (c.state() != platform::DatasetState::Insert) return true;
    const QVariant data = c.field(QStringLiteral("VENCIMENTO_ORIGINAL")).value();
    // Today is still accepted, and so is an empty date.
    if (!data.isNull() && data.toDate() < QDate::currentDate()) {
        erro(QStringLiteral("Data de vencimento não pode ser menor que a data atual!"));
        DBVencimentoOriginal->setFocus();
        throw platform::Abort();
    }
    // The due date follows the original one each time this field is left, replacing a date entered
    // before; the user can change it in the next field.
    c.field(QStringLiteral("VENCIMENTO")).setValue(data);
    return true;
}

// Unlike the original due date, this one is checked on existing cheques as well. Today and an
// empty date pass.
bool TF_Recebimento_Titulo_Cheque_Detalhe::VencimentoExit()
{
    const QVariant data = MainTable->field(QStringLiteral("VENCIMENTO")).value();
    if (!data.isNull() && data.toDate() < QDate::currentDate()) {
        erro(QStringLiteral("Data de vencimento não pode ser menor que a data atual!"));
        DBVencimento->setFocus();
        throw platform::Abort();
    }
    return true;
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_PortaClick()
{
    // Our own setup dialog of the port; its errors are ignored, as the reader's lamp shows.
    try {
        // The port is released before the setup dialog opens, then opened with either the new
        // settings or the former ones.
        leitor->fecha();
        frame::ConfiguracaoSerial c = leitor->configuracao();
        // The dialog edits a copy, so on refusal the reader's own configuration is still the one
        // in force.
        if (frame::TF_Configura_Leitor::Edita(this, c)) leitor->abre(c);
        else leitor->abre(leitor->configuracao());
    } catch (const std::exception&) {
    }
}

// Saves the cheque through the base class and registers it with the owner, which is what makes it
// appear in the grid and be posted on OK.
void TF_Recebimento_Titulo_Cheque_Detalhe::Grava()
{
    ExecutaOnExit();
    platform::Query& c = *MainTable;
    const QString linha = c.field(QStringLiteral("CODIGO_BARRA")).asString();
    // The length rule of DBEdit4Exit is applied again to the value about to be saved, whatever way
    // it got into the row.
    if (c.state() == platform::DatasetState::Insert && !linha.isEmpty() && linha.size() != 30) {
        erro(QStringLiteral("Quantidade de caracteres inválida para o código de barras !"));
        throw platform::Abort();
    }
    // Taken before the save, while this cheque is certainly the current row.
    const double chave = c.field(QStringLiteral("SEQUENCIAL_CHEQUE_PRE")).asFloat();
    TF_DetailGrid2::Grava();
    // Reached only if the save did not throw, so cheques_ never names a cheque that failed to
    // save. A cheque modified later is already in the list and is not added twice, which would
    // post it twice.
    if (!dono_->cheques_.contains(chave)) dono_->cheques_ << chave;
    Label_Cliente->clear();
    dono_->operacao = QStringLiteral("N");
}

} // namespace tulva::receivables::liquidacao

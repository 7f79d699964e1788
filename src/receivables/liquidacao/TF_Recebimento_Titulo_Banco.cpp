// "Recebimento Título": the bank settlement dialog of the settlement console.
#include "receivables/liquidacao/TF_Recebimento_Titulo_Banco.h"

#include "frame/Biblioteca.h"
#include "frame/Controles.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_PesquisaGlobal.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/DBGrid.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"
#include "receivables/liquidacao/PostagemBanco.h"
#include "receivables/liquidacao/TF_Recebimento_Titulo.h"
#include "receivables/liquidacao/TF_Recebimento_Titulo_Banco_Detalhe.h"

#include <QAction>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>

namespace tulva::receivables::liquidacao {

namespace {

// The queries, the sequence number and the posting in this dialog all take this one connection.
// The staging they work on is private to the session, so another connection would not see the
// staged rows.
platform::Connection& banco() { return frame::DataModule_Library->Data_Base.connection(); }
void erro(const QString& texto) { platform::Messages::padrao(texto, QMessageBox::Critical); }

QString moeda(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2); }

} // namespace

// The console must be non-null and fully built, because its staging query and data source are
// wired in here. The fields stay without a proposal until the opener calls Prepara for a new
// receipt or EditaMovimento for an existing one.
TF_Recebimento_Titulo_Banco::TF_Recebimento_Titulo_Banco(TF_Recebimento_Titulo* console) : TFilter(console), console_(console)
{
    using platform::Arrange, platform::at, platform::grow;
    setObjectName(QStringLiteral("F_Recebimento_Titulo_Banco"));
    setWindowTitle(QStringLiteral("Recebimento Título"));
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area topo = corpo.panel(QStringLiteral("Panel1"), Arrange::Grid);
    Edit3 = topo.lineEdit(QStringLiteral("Edit3"), QStringLiteral("Conta"), at(0, 1));
    b_conta = topo.button(QStringLiteral("b_conta"), QStringLiteral("..."), at(0, 2));
    Label_Conta = topo.label(QStringLiteral("Label_Conta"), QStringLiteral("-"), at(0, 3));
    Label_Banco = topo.label(QStringLiteral("Label_Banco"), {}, at(1, 3));
    Label_Agencia = topo.label(QStringLiteral("Label_Agencia"), {}, at(2, 3));
    Edit5 = topo.lineEdit(QStringLiteral("Edit5"), QStringLiteral("Histórico"), at(3, 1));
    b_historico = topo.button(QStringLiteral("b_historico"), QStringLiteral("..."), at(3, 2));
    Label_Historico = topo.label(QStringLiteral("Label_Historico"), QStringLiteral("-"), at(3, 3));
    Edit6 = topo.lineEdit(QStringLiteral("Edit6"), QStringLiteral("Espécie"), at(4, 1));
    b_especie = topo.button(QStringLiteral("b_especie"), QStringLiteral("..."), at(4, 2));
    Edit7 = topo.lineEdit(QStringLiteral("Edit7"), QStringLiteral("Documento"), at(5, 1));
    Edit7->setText(QStringLiteral("-"));
    DateEdit1 = topo.date(QStringLiteral("DateEdit1"), QStringLiteral("Data"), at(6, 1));
    Label9 = topo.display(QStringLiteral("Label9"), QStringLiteral("Total"), at(7, 1));
    Label14 = topo.label(QStringLiteral("Label14"), {}, at(7, 3));
    topo.stretchColumn(3);
    // The three lookup buttons show just "...", so their width is capped.
    for (QPushButton* b : {b_conta, b_historico, b_especie}) b->setMaximumWidth(32);
    ui.on(b_conta, [this] { b_contaClick(); });
    ui.on(b_historico, [this] { b_historicoClick(); });
    ui.on(b_especie, [this] { b_especieClick(); });
    // Routes the key presses of these three fields through eventFilter, which turns F3 into a
    // click on the matching lookup button.
    for (QLineEdit* e : {Edit3, Edit5, Edit6}) e->installEventFilter(this);

    // Borrowed from the console, not a copy: closing, reopening or moving this dataset here also
    // affects whatever else in the console shows it.
    Q_Selecionados = console->Q_Recebimento_Titulo;
    platform::Area titulos = corpo.group(QStringLiteral("GroupBox1"), QStringLiteral("Títulos Selecionados"), Arrange::Column, grow());
    DBGrid1 = titulos.grid(QStringLiteral("DBGrid1"), console->DS_Recebimento_Titulo,
                           {
                               {QStringLiteral("CODIGO_ESPECIE"), QStringLiteral("Espécie"), 60},
                               {QStringLiteral("NUMERO_TITULO"), QStringLiteral("Título"), 100},
                               {QStringLiteral("VALOR_BRUTO"), QStringLiteral("Bruto"), 90},
                               {QStringLiteral("ACRESCIMOS"), QStringLiteral("Acréscimos"), 90},
                               {QStringLiteral("DESCONTOS"), QStringLiteral("Descontos"), 90},
                               {QStringLiteral("VALOR_LIQUIDO"), QStringLiteral("Líquido"), 90},
                           },
                           grow());
    // Values are changed through the Detalhe dialog instead of in the cells, so that the total is
    // recalculated after each change.
    DBGrid1->setReadOnly(true);
    DBGrid1->onTitleClick = [](platform::DBGrid& grade, int coluna) { frame::OrdenaPorColuna(grade, coluna); };
    platform::Area botoes = titulos.nested(Arrange::Row);
    botoes.stretch();
    b_modifica = botoes.button(QStringLiteral("b_modifica"), QStringLiteral("Modifica"));
    b_exclui = botoes.button(QStringLiteral("b_exclui"), QStringLiteral("Exclui"));
    ui.on(b_modifica, [this] { b_modificaClick(); });
    ui.on(b_exclui, [this] { b_excluiClick(); });
    ui.on(DBGrid1, &platform::DBGrid::doubleClicked, [this] { b_modificaClick(); });
    PopupMenu1 = ui.menu("PopupMenu1");
    // The pop-up's keys belong to the grid: Enter in the account or document field must not open
    // the per-title dialog, nor Ctrl+Del there remove a staged title.
    for (QAction* a : {ui.item(PopupMenu1, "Modifica1", "&Modifica", Qt::Key_Return, b_modifica),
                       ui.item(PopupMenu1, "Exclui1", "&Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete), b_exclui)}) {
        removeAction(a);
        // A shortcut with this context fires while the focus is in a widget that holds the action,
        // or in one of its children. That is why the action is first taken off the dialog and then
        // added to the grid.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        DBGrid1->addAction(a);
    }
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    ui.on(DBGrid1, &QWidget::customContextMenuRequested, [this](const QPoint& p) { PopupMenu1->popup(DBGrid1->mapToGlobal(p)); });
    Detalhe = new TF_Recebimento_Titulo_Banco_Detalhe(this);
    // Qt emits editingFinished on Enter or on loss of focus, but not on setText. Code that fills a
    // field must therefore call the exit method itself when it wants the check, as the lookups do.
    ui.on(Edit3, &QLineEdit::editingFinished, [this] { Edit3Exit(); });
    ui.on(Edit5, &QLineEdit::editingFinished, [this] { Edit5Exit(); });
    ui.on(Edit7, &QLineEdit::editingFinished, [this] { Edit7Exit(); });
    resize(640, 480);
}

// Reopening makes the query read the staging again, so the total reflects what the detail dialog
// has written. It also loses the current row, so a caller that needs the position must save the
// key first. Titles of 100.00 and 250.50 net show "350,50".
void TF_Recebimento_Titulo_Banco::atualizaTotal()
{
    Q_Selecionados->close();
    Q_Selecionados->open();
    Label9->setText(moeda(platform::sumOf(*Q_Selecionados, QStringLiteral("VALOR_LIQUIDO"))));
}

// Fills the dialog for a new receipt. The order matters: the total is read before the document is
// proposed because the proposal looks at the staged rows, and the settlement type comes after the
// company because its values overwrite the company's. The account is only displayed here;
// seq_conta is resolved later by Edit3Exit.
void TF_Recebimento_Titulo_Banco::Prepara()
{
    DateEdit1->setDate(console_->DataBase->date());
    atualizaTotal();
    // Exactly one staged title proposes its own number as the document. Two or more, or an empty
    // staging, propose "DIVERSOS".
    Edit7->setText(Q_Selecionados->recordCount() < 2 && !Q_Selecionados->isEmpty()
                       ? Q_Selecionados->field(QStringLiteral("NUMERO_TITULO")).asString()
                       : QStringLiteral("DIVERSOS"));
    // With this setting at 1 the movement key is reserved now and replaces the document text just
    // proposed, so a key of 1057 gives document "1057". The same flag turns on the duplicate check
    // in Edit7Exit.
    documentoSequencial_ = frame::LeConfig(banco(), QStringLiteral("gera_doc_sequencial_bancario")).toInt() == 1;
    if (documentoSequencial_) {
        // PostgreSQL does not give a sequence value back on rollback, so leaving the dialog
        // without posting leaves a gap in the numbering.
        seq_movimento_bancario = banco().exec(QStringLiteral("SELECT nextval('tulva_fin.sq_movimento_bancario')")).value(0, 0);
        Edit7->setText(seq_movimento_bancario.toString());
    }
    // The company's receipt history and index, then the settlement type's account and history
    // (which take the company's place), and whether the user may change them.
    const platform::Result empresa = banco().exec(QStringLiteral(R"(
SELECT e.codigo_historico_recebimento, i.descricao
  FROM tulva_fis.empresa e
  LEFT JOIN tulva_fin.indice i ON i.codigo_indice = e.codigo_indice
 WHERE e.codigo_empresa = :local)"),
                                                  {{QStringLiteral("local"), console_->EmpresaLocal()}});
    if (empresa.rowCount() > 0) {
        Edit5->setText(empresa.value(0, 0).toString());
        Label14->setText(empresa.value(0, 1).toString());
        // Setting the text does not trigger the exit check, so the description and species are
        // loaded explicitly.
        leHistorico();
    }
    // A null permission counts as 1, that is, allowed; just an explicit 0 locks the field. The
    // type is taken from the console's own Edit3, not from the account field of the same name in
    // this dialog.
    const platform::Result tipo = banco().exec(QStringLiteral(R"(
SELECT c.numero_conta, coalesce(b.permite_alterar_conta, 1), b.codigo_historico_bancario, coalesce(b.permite_alterar_historico, 1)
  FROM tulva_fin.tipo_baixa b
  LEFT JOIN tulva_fin.conta_corrente c ON c.sequencial_conta_corrente = b.sequencial_conta_corrente
 WHERE b.codigo_tipo_baixa = :tipo)"),
                                               {{QStringLiteral("tipo"), platform::numberOrZero(console_->Edit3->text().trimmed())}});
    if (tipo.rowCount() > 0) {
        Edit3->setText(tipo.value(0, 0).toString());
        const bool alteraConta = tipo.value(0, 1).toInt() != 0;
        Edit3->setReadOnly(!alteraConta);
        // The account button needs both the permission and a new receipt, while the history button
        // below depends on the permission alone.
        b_conta->setEnabled(operacao == QStringLiteral("N") && alteraConta);
        Edit5->setText(tipo.value(0, 2).toString());
        const bool alteraHistorico = tipo.value(0, 3).toInt() != 0;
        Edit5->setReadOnly(!alteraHistorico);
        b_historico->setEnabled(alteraHistorico);
        leHistorico();
    }
    // With an account proposed by the type, its name, bank and agency are shown at once; with
    // none, the labels are left as they are.
    if (!Edit3->text().trimmed().isEmpty()) platform::Guarded([this] { mostraConta(); });
}

void TF_Recebimento_Titulo_Banco::EditaMovimento(double movimento)
{
    // Must be set before leHistorico runs, since that method uses it to decide whether the species
    // button may be enabled.
    operacao = QStringLiteral("A");
    seq_movimento_bancario = movimento;
    atualizaTotal();
    documentoSequencial_ = frame::LeConfig(banco(), QStringLiteral("gera_doc_sequencial_bancario")).toInt() == 1;
    const platform::Result m = banco().exec(QStringLiteral(R"(
SELECT c.numero_conta, m.codigo_historico, m.codigo_especie_movimento, m.documento, m.data, m.sequencial_conta_corrente
  FROM tulva_fin.movimento_bancario m
  LEFT JOIN tulva_fin.conta_corrente c ON c.sequencial_conta_corrente = m.sequencial_conta_corrente
 WHERE m.sequencial_movimento_bancario = :chave)"),
                                            {{QStringLiteral("chave"), movimento}});
    if (m.rowCount() > 0) {
        Edit3->setText(m.value(0, 0).toString());
        Edit5->setText(m.value(0, 1).toString());
        leHistorico();
        // Has to follow leHistorico, which writes the history's default species into this field.
        // The species stored in the movement then takes its place.
        Edit6->setText(m.value(0, 2).toString());
        Edit7->setText(m.value(0, 3).toString());
        DateEdit1->setDate(m.value(0, 4).toDate());
        // Taken straight from the movement row, so the account key is known without looking the
        // number up.
        seq_conta = m.value(0, 5).toDouble();
        mostraConta();
    }
    // The locks come last because leHistorico sets the read-only state of Edit6 from the history's
    // permission and would undo an earlier lock. They are applied even when the movement was not
    // found.
    Edit3->setReadOnly(true);
    b_conta->setEnabled(false);
    Edit6->setReadOnly(true);
    b_especie->setEnabled(false);
    DateEdit1->setEnabled(false);
    b_exclui->setEnabled(false);
}

// Overwrites the species as well as the description, so a species typed earlier is lost each time
// the history is read. When the code is unknown, both are blanked and the species is locked.
void TF_Recebimento_Titulo_Banco::leHistorico()
{
    // The code is compared as text, so letters typed in the field simply match no row instead of
    // failing a numeric conversion.
    const platform::Result h = banco().exec(QStringLiteral(R"(
SELECT descricao, codigo_especie_movimento, coalesce(permite_alterar_especie, 1)
  FROM tulva_fin.historico_bancario WHERE CAST(codigo_historico AS text) = :codigo)"),
                                            {{QStringLiteral("codigo"), Edit5->text().trimmed()}});
    Label_Historico->setText(h.rowCount() > 0 ? h.value(0, 0).toString() : QString());
    Edit6->setText(h.rowCount() > 0 ? h.value(0, 1).toString() : QString());
    const bool alteraEspecie = h.rowCount() > 0 && h.value(0, 2).toInt() != 0;
    Edit6->setReadOnly(!alteraEspecie);
    b_especie->setEnabled(alteraEspecie && operacao == QStringLiteral("N"));
}

// Fills the three labels and leaves seq_conta alone. Concatenating a null name yields null, which
// coalesce turns into an empty string: code 33 shows "33 - ABC" with a name and "33" without one.
// If several accounts share the number, the one with the lowest key is shown.
void TF_Recebimento_Titulo_Banco::mostraConta()
{
    const platform::Result c = banco().exec(QStringLiteral(R"(
SELECT c.nome, b.codigo_banco || coalesce(' - ' || b.nome, ''), a.codigo_agencia || coalesce(' - ' || a.nome, '')
  FROM tulva_fin.conta_corrente c
  JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
  LEFT JOIN tulva_fin.banco b ON b.codigo_banco = a.codigo_banco
 WHERE c.numero_conta = :numero
 ORDER BY c.sequencial_conta_corrente LIMIT 1)"),
                                            {{QStringLiteral("numero"), Edit3->text().trimmed()}});
    Label_Conta->setText(c.rowCount() > 0 ? c.value(0, 0).toString() : QStringLiteral("-"));
    Label_Banco->setText(c.rowCount() > 0 ? c.value(0, 1).toString() : QString());
    Label_Agencia->setText(c.rowCount() > 0 ? c.value(0, 2).toString() : QString());
}

void TF_Recebimento_Titulo_Banco::b_contaClick()
{
    if (!b_conta->isEnabled()) return;
    // The text ends in AND, so CondicaoContaRecebimento has to supply a condition to complete it.
    // The type and local parameters bound here serve that condition. The final 1 selects the first
    // column, the account number, as the result.
    const QVariant conta = frame::PesquisaPalavra(QStringLiteral(R"(
SELECT c.numero_conta AS "Conta", c.nome AS "Nome", a.codigo_agencia AS "Agência"
  FROM tulva_fin.conta_corrente c
  JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
 WHERE upper(c.nome) LIKE :wordsearch AND)") + CondicaoContaRecebimento()
                                                      + QStringLiteral("\n ORDER BY c.nome"),
                                                  {{QStringLiteral("tipo"), platform::numberOrZero(console_->Edit3->text().trimmed())},
                                                   {QStringLiteral("local"), console_->EscolhaLocal()}},
                                                  1);
    // A null result means no choice was made, and the field keeps its text.
    if (conta.isNull()) return;
    Edit3->setText(conta.toString());
    Edit3Exit();
}

void TF_Recebimento_Titulo_Banco::b_historicoClick()
{
    if (!b_historico->isEnabled()) return;
    // The result is column 2, the code, because the description is listed first.
    const QVariant codigo = frame::PesquisaPalavra(QStringLiteral(R"(
SELECT descricao AS "Descrição", codigo_historico AS "Código"
  FROM tulva_fin.historico_bancario
 WHERE upper(descricao) LIKE :wordsearch
 ORDER BY descricao)"),
                                                   {}, 2);
    if (codigo.isNull()) return;
    Edit5->setText(codigo.toString());
    Edit5Exit();
}

// Lists credit species, tipo 'C', since a receipt puts money into the account. No exit method
// follows the choice, as Edit6 has none.
void TF_Recebimento_Titulo_Banco::b_especieClick()
{
    if (!b_especie->isEnabled()) return;
    frame::TF_PesquisaGlobal pesquisa(this);
    pesquisa.Query->setSql(QStringLiteral(R"(
SELECT codigo_especie_movimento AS "Espécie", tipo AS "Tipo"
  FROM tulva_fin.especie_movimento
 WHERE tipo = 'C'
 ORDER BY codigo_especie_movimento)"));
    pesquisa.ResultField = 1;
    pesquisa.WordSearch = false;
    QVariant especie;
    pesquisa.Open(especie);
    if (!especie.isNull()) Edit6->setText(especie.toString());
}

bool TF_Recebimento_Titulo_Banco::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F3) {
        QPushButton* botao = objeto == Edit3 ? b_conta : objeto == Edit5 ? b_historico : objeto == Edit6 ? b_especie : nullptr;
        if (botao) {
            if (botao->isEnabled()) botao->click();
            // F3 is consumed in these three fields even when the button is disabled, so it does
            // not travel on to another handler.
            return true;
        }
    }
    return TFilter::eventFilter(objeto, evento);
}

// Resolves the typed number to the account key, limited by the settlement type and the console's
// local company. On failure the key is zeroed first, so a previously accepted account cannot
// linger behind an invalid number.
void TF_Recebimento_Titulo_Banco::Edit3Exit()
{
    const QVariant conta = ContaRecebimento(banco(), Edit3->text(), platform::numberOrZero(console_->Edit3->text().trimmed()),
                                            console_->EscolhaLocal());
    if (conta.isNull()) {
        seq_conta = 0;
        erro(QStringLiteral("Número de Conta Corrente Inválido !"));
        Edit3->setFocus();
        // The exception also leaves B_OKClick when it called this check, so nothing is posted.
        throw platform::Abort();
    }
    seq_conta = conta.toDouble();
    mostraConta();
}

void TF_Recebimento_Titulo_Banco::Edit5Exit()
{
    if (Edit5->text().trimmed().isEmpty()) {
        erro(QStringLiteral("Histórico Inexistente !"));
        Label_Historico->setText(QStringLiteral("-"));
        Edit5->setFocus();
        throw platform::Abort();
    }
    // Reads the history again, which also replaces the species and its lock.
    leHistorico();
}

void TF_Recebimento_Titulo_Banco::Edit7Exit()
{
    // When an existing movement is edited, its own key is passed along so that it is not taken for
    // a duplicate of itself. A new receipt passes null.
    const QVariant proprio = operacao == QStringLiteral("N") ? QVariant() : seq_movimento_bancario;
    // The document is compared within the same account and species, so the account must have been
    // resolved into seq_conta beforehand.
    if (documentoSequencial_ && DocumentoDuplicado(banco(), seq_conta, Edit7->text(), Edit6->text(), proprio)) {
        erro(QStringLiteral("ATENÇÃO: Já existe este nº de documento para esta espécie e conta bancária !"));
        Edit7->setFocus();
        throw platform::Abort();
    }
}

void TF_Recebimento_Titulo_Banco::b_modificaClick()
{
    if (!Q_Selecionados->active() || Q_Selecionados->isEmpty()) return;
    // The key is saved before the edit because atualizaTotal reopens the dataset; locate then puts
    // the user back on the same title.
    const QVariant titulo = Q_Selecionados->field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).value();
    // The detail dialog is created once and reused, so its context is copied from the console
    // before each use.
    Detalhe->devolucao = console_->devolucao;
    Detalhe->empresa_local = console_->EscolhaLocal();
    Detalhe->AlteraRegistro(*Q_Selecionados);
    atualizaTotal();
    Q_Selecionados->locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), titulo);
}

void TF_Recebimento_Titulo_Banco::b_excluiClick()
{
    // The button's state is tested here too, since EditaMovimento disables it to keep the titles
    // of an existing movement from being removed.
    if (!b_exclui->isEnabled() || !Q_Selecionados->active() || Q_Selecionados->isEmpty()) return;
    if (Detalhe->ExcluiRegistro(*Q_Selecionados)) atualizaTotal();
}

// Runs the field checks again in a fixed order: Edit3Exit sets the account key that Edit7Exit uses
// to search for duplicates. Either one aborts the method before anything is written.
void TF_Recebimento_Titulo_Banco::B_OKClick()
{
    Edit3Exit();
    Edit7Exit();
    MovimentoRecebimento m;
    m.contaCorrente = seq_conta;
    m.data = DateEdit1->date();
    m.historico = Edit5->text().trimmed();
    m.especie = Edit6->text();
    m.documento = Edit7->text();
    // For a new receipt this holds the reserved sequence value if sequential documents are on; for
    // an edit it identifies the movement to change.
    m.movimento = seq_movimento_bancario;
    try {
        if (operacao == QStringLiteral("N")) PostaRecebimentoBanco(banco(), m);
        else AlteraMovimentoRecebimento(banco(), m);
    } catch (const platform::Error& e) {
        // A refusal shows its text and returns without accepting, so the dialog stays open with
        // the data typed and the user can correct it and try again.
        erro(QString::fromUtf8(e.what()));
        return;
    }
    // Reached only after a successful posting: the console's list is refreshed before the dialog
    // closes.
    console_->Reativa_Sql();
    accept();
}

} // namespace tulva::receivables::liquidacao

// "Detalhes Recebimento" (the conversion settlement) and its destination title dialog.
#include "receivables/liquidacao/TF_Recebimento_Titulo_Conversao.h"

#include "frame/Biblioteca.h"
#include "frame/ClausulaIn.h"
#include "frame/Controles.h"
#include "frame/TF_PesquisaGlobal.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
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
#include "receivables/TF_RRelatorioNotaPromissoria.h"
#include "receivables/liquidacao/TF_Recebimento_Titulo.h"
#include "receivables/liquidacao/TeclasDialogo.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>

namespace tulva::receivables::liquidacao {

namespace {

// Turns staged receivable titles into new destination titles: one dialog lists origins and
// destinations, and a second one edits a single destination through the same dataset. The
// destination grid shows only titles whose keys are in destinos_, so a save adds the key there, a
// deletion removes it, and the query is then reopened. The work runs on the shared connection
// inside unidade_, begun in the constructor: OK passes it to the console with the posting step,
// B_CancelaClick rolls it back. Prepara opens both queries and must run before the buttons have
// rows to act on.
platform::Connection& banco() { return frame::DataModule_Library->Data_Base.connection(); }
// Brazilian format with two decimals, so 1234.5 is shown as "1.234,50". It is for labels only;
// amounts stay numeric everywhere else.
QString moeda(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2); }
// Packs the keys into one array literal, so a single parameter cast to numeric[] carries a list of
// whatever length and the SQL text never changes.
QVariant chaves(const QList<double>& l) { return platform::arrayLiteral(QVariantList(l.begin(), l.end())); }
QString texto(const QVariant& v) { return v.isNull() ? QString() : QString::number(v.toDouble(), 'f', 0); }
void erro(const QString& t) { platform::Messages::padrao(t, QMessageBox::Critical); }

// The first column of the statement's row for the code, Null when there is none (or no code).
QVariant descricao(const QString& sql, const QVariant& codigo)
{
    // A blank code is answered here without a trip to the database, which lets the exit steps pass
    // on whatever the field holds, including nothing.
    if (codigo.isNull() || codigo.toString().trimmed().isEmpty()) return {};
    return banco().exec(sql, {{QStringLiteral("codigo"), codigo.toString().trimmed()}}).value(0, 0);
}

// A lookup without word search; the second column of the chosen row, Null when cancelled.
QVariant pesquisaSemPalavra(QWidget* dono, const QString& sql)
{
    frame::TF_PesquisaGlobal dialogo(dono);
    // The statements passed here have no :wordsearch parameter, unlike those given to
    // PesquisaPalavra, so the word search has to be switched off below. The code must be their
    // second column.
    dialogo.Query->setSql(sql);
    dialogo.ResultField = 2;
    dialogo.WordSearch = false;
    QVariant resultado;
    dialogo.Open(resultado);
    // Still an invalid QVariant if the dialog stored no choice; escolhe reads that as "leave the
    // field alone".
    return resultado;
}

// The column is compared as text because the parameter is always the text made by texto; comparing
// it with the bare numeric column would mix types.
const QString kNomeEmpresa = QStringLiteral(
    "SELECT /*PRG# 8004*/ razao_social FROM tulva_fis.empresa WHERE CAST(codigo_empresa AS text) = :codigo");
// The min() folds several species rows sharing a code into one description, and yields one row
// with Null when the code is unknown. The code is compared without a cast, so it is passed as
// typed rather than through texto.
const QString kDescricaoEspecie = QStringLiteral(
    "SELECT /*PRG# 8004*/ min(descricao) FROM tulva_fin.especie_titulo WHERE codigo_especie = :codigo");

} // namespace

// Leaves the keys in IN-clause list 0 and then runs the report on the same connection. The order
// matters: the old list is cleared, the new keys are written, and only then is the report's query
// run and previewed. The result is what the report object gives after the preview.
int ImprimeNotasPromissorias(platform::Connection& b, const QList<double>& titulos)
{
    frame::LimpaClausulaIn(b, 0);
    frame::GravaClausulaInNumeros(b, 0, QVariantList(titulos.begin(), titulos.end()));
    TF_RRelatorioNotaPromissoria nota(b);
    nota.Q_Relatorio();
    nota.preview();
    return nota.notas();
}

TF_Recebimento_Titulo_Conversao::TF_Recebimento_Titulo_Conversao(TF_Recebimento_Titulo* console)
    : TFilter(console), console_(console)
{
    using platform::Arrange, platform::grow;
    setObjectName(QStringLiteral("F_Recebimento_Titulo_Conversao"));
    setWindowTitle(QStringLiteral("Detalhes Recebimento"));
    // The unit begins before the dialog's queries exist, so whatever is later written through
    // banco(), the removal of staged rows included, falls inside it and is undone by its rollback.
    unidade_ = std::make_unique<platform::Transaction>(banco());
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    lbCliente = corpo.label(QStringLiteral("lbCliente"), {});

    // The species is an outer join so that a title without one still appears among the origins.
    // DATA and CODIGO_CLIENTE are not grid columns: the first feeds the proposal of a new
    // destination, the second the client heading set by Prepara.
    Q_Origem = ui.query(QStringLiteral("Q_Recebimento_Titulo"), QStringLiteral(R"(
SELECT w.sequencial_titulo_receber, t.codigo_empresa, s.codigo_especie, t.numero_titulo, t.data_vencimento,
       w.valor_bruto, w.data, t.codigo_cliente
  FROM tulva_fin.work_recebimento w
  JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = w.sequencial_titulo_receber
  LEFT JOIN tulva_fin.especie_titulo s ON s.sequencial_especie_titulo = t.sequencial_especie_titulo
 ORDER BY t.numero_titulo)"));
    platform::Area origem = corpo.group(QStringLiteral("GroupBox1"), QStringLiteral("Origem"), Arrange::Column, grow());
    DBGrid1 = origem.grid(QStringLiteral("DBGrid1"), ui.source(QStringLiteral("DS_Origem"), Q_Origem),
                          {
                              {QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa"), 60},
                              {QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QStringLiteral("Chave"), 70},
                              {QStringLiteral("CODIGO_ESPECIE"), QStringLiteral("Espécie"), 60},
                              {QStringLiteral("NUMERO_TITULO"), QStringLiteral("Número Titulo"), 100},
                              {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("Vencimento"), 80},
                              {QStringLiteral("VALOR_BRUTO"), QStringLiteral("Valor"), 90},
                          },
                          grow());
    // Both grids only show rows. Destinations are changed through the detail dialog, whose Grava
    // checks the title and records its key; editing in the grid would bypass both.
    DBGrid1->setReadOnly(true);
    platform::Area botoesOrigem = origem.nested(Arrange::Row);
    b_exclui_origem = botoesOrigem.button(QStringLiteral("b_exclui_origem"), QStringLiteral("E&xclui"));
    botoesOrigem.stretch();
    Label_Total = botoesOrigem.display(QStringLiteral("Label_Total"), QStringLiteral("Total"));

    // Every column the destination's statement writes, and the descriptions its dialog shows.
    Q_Titulo_Destino = ui.query(QStringLiteral("Q_Titulo_Destino"), QStringLiteral(R"(
SELECT /*PRG# 8003*/ t.sequencial_titulo_receber, t.codigo_empenho, t.codigo_cliente, t.data_emissao,
       t.data_vencimento_original, t.data_vencimento, t.valor, t.numero_titulo, t.multa, t.mora_diaria, t.desconto,
       t.data_desconto, t.sequencial_especie_titulo, t.origem, t.codigo_representante, t.codigo_empresa,
       t.numero_titulo_banco, t.abatimento, t.despesas, t.codigo_empresa_origem, t.codigo_indice, t.codigo_banco, t.juros,
       t.juros_banco, t.juros_cheque, t.juros_dinheiro, t.observacao, t.situacao, t.codigo_empresa_local,
       t.id_especie_cobranca, e.codigo_especie, e.descricao AS descricao_especie_titulo,
       coalesce(substr(r.razao_social, 1, 40), '0') AS razao_social_representante, m.descricao AS descricao_empenho,
       o.razao_social AS razao_social_empresa_origem, i.descricao AS descricao_indice, c.razao_social AS razao_social_cliente,
       ec.descricao AS descricao_especie_cobranca
  FROM tulva_fin.titulo_receber t
  LEFT JOIN tulva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
  LEFT JOIN tulva_fin.representante r ON r.codigo_representante = t.codigo_representante
  LEFT JOIN tulva_ger.empenho m ON m.codigo_empenho = t.codigo_empenho
  LEFT JOIN tulva_fis.empresa o ON o.codigo_empresa = t.codigo_empresa
  LEFT JOIN tulva_fin.indice i ON i.codigo_indice = t.codigo_indice
  LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
  LEFT JOIN tulva_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca
 WHERE t.sequencial_titulo_receber = ANY (CAST(:CHAVES AS numeric[]))
 ORDER BY array_position(CAST(:CHAVES AS numeric[]), t.sequencial_titulo_receber))"));
    // Edits stay in the dataset until they are applied. The select joins several tables for its
    // descriptions, so the writing is left to the explicit statements below, which touch the
    // title's own table.
    Q_Titulo_Destino->setCachedUpdates(true);
    Upd_Titulo_Destino = new platform::UpdateSql(this);
    Upd_Titulo_Destino->setObjectName(QStringLiteral("Upd_Titulo_Destino"));
    // The same statement serves insert and modify, so it has to work both for a key that is new
    // and for one already stored. A column it writes must also be in the select above.
    Upd_Titulo_Destino->insertSql = SqlGravaTituloDestino();
    Upd_Titulo_Destino->modifySql = SqlGravaTituloDestino();
    // Deletes by the OLD_ value of the key, the one the row was read with, rather than the one
    // currently in the field.
    Upd_Titulo_Destino->deleteSql = QStringLiteral(
        "DELETE FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = CAST(:OLD_SEQUENCIAL_TITULO_RECEBER AS numeric)");
    Q_Titulo_Destino->setUpdateObject(Upd_Titulo_Destino);
    // The list is bound again at each opening, which is why a change to destinos_ shows only after
    // reabreDestinos. It starts empty, so the grid starts empty. Rows follow the list's order:
    // with keys 50 and 41 saved in that sequence, 50 comes first although it is larger.
    Q_Titulo_Destino->beforeOpen = [this](platform::Dataset&) { Q_Titulo_Destino->bind(QStringLiteral("CHAVES"), chaves(destinos_)); };
    // Running on each opening, this also puts back the two-decimal format that IndiceExit may have
    // replaced with an index's mask. The daily interest keeps four decimals, since a rate such as
    // 0.0333 would otherwise be shown as 0.03.
    Q_Titulo_Destino->afterOpen = [](platform::Dataset& d) {
        for (const char* campo : {"VALOR", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA"})
            if (platform::Field* f = d.findField(QString::fromLatin1(campo))) f->displayFormat = QStringLiteral(",0.00");
        if (platform::Field* f = d.findField(QStringLiteral("MORA_DIARIA"))) f->displayFormat = QStringLiteral(",0.0000");
    };
    platform::Area destino = corpo.group(QStringLiteral("GroupBox2"), QStringLiteral("Destino"), Arrange::Column, grow());
    DBGrid2 = destino.grid(QStringLiteral("DBGrid2"), ui.source(QStringLiteral("DS_Titulo_Destino"), Q_Titulo_Destino),
                           {
                               {QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa"), 60},
                               {QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QStringLiteral("Chave"), 70},
                               {QStringLiteral("CODIGO_ESPECIE"), QStringLiteral("Espécie"), 60},
                               {QStringLiteral("NUMERO_TITULO"), QStringLiteral("Número Título"), 100},
                               {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("Vencimento"), 80},
                               {QStringLiteral("VALOR"), QStringLiteral("Valor"), 90},
                           },
                           grow());
    DBGrid2->setReadOnly(true);
    platform::Area botoesDestino = destino.nested(Arrange::Row);
    b_adiciona = botoesDestino.button(QStringLiteral("b_adiciona"), QStringLiteral("&Adiciona"));
    b_modifica = botoesDestino.button(QStringLiteral("b_modifica"), QStringLiteral("&Modifica"));
    b_exclui = botoesDestino.button(QStringLiteral("b_exclui"), QStringLiteral("&Exclui"));
    B_Imprime = botoesDestino.button(QStringLiteral("B_Imprime"), QStringLiteral("Im&prime"));
    botoesDestino.stretch();
    Total_Titulo = botoesDestino.display(QStringLiteral("Total_Titulo"), QStringLiteral("Total"));

    ui.on(b_exclui_origem, [this] { b_exclui_origemClick(); });
    ui.on(b_adiciona, [this] { b_adicionaClick(); });
    ui.on(b_modifica, [this] { b_modificaClick(); });
    ui.on(b_exclui, [this] { b_excluiClick(); });
    ui.on(B_Imprime, [this] { B_ImprimeClick(); });
    // A double click takes the same path as the button, including the check for an empty grid.
    ui.on(DBGrid2, &QAbstractItemView::doubleClicked, [this] { b_modificaClick(); });
    // Ctrl+Delete is registered once per grid and leads to a different button in each: here it
    // unstages an origin, in DBGrid2 it deletes a destination.
    AtalhoGrade(DBGrid1, QStringLiteral("Exclui_Origem1"), QKeySequence(Qt::CTRL | Qt::Key_Delete), b_exclui_origem);
    AtalhoGrade(DBGrid2, QStringLiteral("Adiciona1"), QKeySequence(Qt::Key_Insert), b_adiciona);
    // Qt reports the main Enter key and the keypad one as different keys, so both are bound to the
    // edit action.
    for (const QKeySequence& enter : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)})
        AtalhoGrade(DBGrid2, QStringLiteral("Modifica1"), enter, b_modifica);
    AtalhoGrade(DBGrid2, QStringLiteral("Exclui1"), QKeySequence(Qt::CTRL | Qt::Key_Delete), b_exclui);
    // Created last because its constructor reads DBGrid2's data source and hooks itself into
    // Q_Titulo_Destino; both must exist by then.
    detalhe = new TF_Recebimento_Titulo_Conversao_Detalhe(this);
    resize(680, 560);
}

TF_Recebimento_Titulo_Conversao::~TF_Recebimento_Titulo_Conversao()
{
    // Deleted by hand and first: its destructor reaches through dono_ to Q_Titulo_Destino. Left to
    // Qt's deletion of children, it would run after this class's members are gone and possibly
    // after the query itself.
    delete detalhe;
    // The hooks are cut while the object is still whole. The beforeOpen one reads destinos_, a
    // member that no longer exists when the base class deletes the query.
    Q_Titulo_Destino->beforeOpen = nullptr;
    Q_Titulo_Destino->afterOpen = nullptr;
    // Without "OK" the unit goes: the destination titles saved in it with it.
    unidade_.reset();
}

// Sums the whole staging table in the database, so it does not depend on the grid's position or on
// Q_Origem being open. With nothing staged, coalesce makes the result 0 instead of Null.
double TF_Recebimento_Titulo_Conversao::TotalOrigens() const
{
    return banco().exec(QStringLiteral("SELECT coalesce(sum(valor_bruto), 0) FROM tulva_fin.work_recebimento")).value(0, 0).toDouble();
}

// The one way to refresh the origins: the query and the total label change together, so a caller
// that alters the staging table has to come through here.
void TF_Recebimento_Titulo_Conversao::reabreOrigens()
{
    Q_Origem->close();
    Q_Origem->open();
    Label_Total->setText(moeda(TotalOrigens()));
}

// Closing and opening makes beforeOpen bind the current destinos_ and drops whatever the dataset
// held unsaved. The total is then summed from the rows just read, so it matches what the grid
// shows.
void TF_Recebimento_Titulo_Conversao::reabreDestinos()
{
    Q_Titulo_Destino->close();
    Q_Titulo_Destino->open();
    Total_Titulo->setText(moeda(platform::sumOf(*Q_Titulo_Destino, QStringLiteral("VALOR"))));
}

// Loads both lists and then the heading. The client comes from the current row right after
// opening, the lowest title number; with nothing staged the heading is left as it was.
void TF_Recebimento_Titulo_Conversao::Prepara()
{
    reabreOrigens();
    reabreDestinos();
    if (!Q_Origem->isEmpty()) {
        const QVariant cliente = Q_Origem->field(QStringLiteral("CODIGO_CLIENTE")).value();
        lbCliente->setText(texto(cliente) + QStringLiteral(" - ")
                           + banco()
                                 .exec(QStringLiteral("SELECT razao_social FROM tulva_fin.cliente WHERE codigo_cliente = :c"),
                                       {{QStringLiteral("c"), cliente}})
                                 .value(0, 0)
                                 .toString());
    }
}

void TF_Recebimento_Titulo_Conversao::b_exclui_origemClick()
{
    // Without a current row there would be no key for the statement below, so the question is not
    // even asked.
    if (Q_Origem->isEmpty()) return;
    if (platform::Messages::padrao(QStringLiteral("Deseja excluir registro?"), QMessageBox::Question,
                                   QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // Removes only the staging row; the title itself is not touched. Since it runs inside
    // unidade_, cancelling the dialog brings the row back.
    banco().exec(QStringLiteral("DELETE FROM tulva_fin.work_recebimento WHERE sequencial_titulo_receber = :titulo"),
                 {{QStringLiteral("titulo"), Q_Origem->field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).value()}});
    reabreOrigens();
}

// Computes the open amount, lets the detail dialog insert the title, and reads the list again. At
// least one origin is required, because the new record's proposal is built from the current origin
// row.
void TF_Recebimento_Titulo_Conversao::b_adicionaClick()
{
    if (Q_Origem->isEmpty()) return;
    // The amount the new title proposes: what the destinations do not cover yet.
    QList<double> valores;
    // Walks the dataset itself, so the grid's cursor ends past the last row; that does no harm
    // here, as a new record follows and the list is then reopened.
    for (Q_Titulo_Destino->first(); !Q_Titulo_Destino->eof(); Q_Titulo_Destino->next())
        valores << Q_Titulo_Destino->field(QStringLiteral("VALOR")).asFloat();
    // Must be set before NovoRegistro, because onNewRecord reads it while the row is being
    // created. With origins of 1000.00 and destinations of 300.00 and 250.00, the uncovered amount
    // is 450.00.
    valor_novo_titulo = ValorNovoTitulo(TotalOrigens(), valores);
    detalhe->NovoRegistro(*Q_Titulo_Destino);
    // Reopened whether the entry was saved or given up: a title that never reached destinos_ is
    // not selected, so an abandoned row disappears.
    reabreDestinos();
}

// Edits the current destination in place. The reopening afterwards shows the stored values, also
// when the dialog was cancelled, and refreshes the total.
void TF_Recebimento_Titulo_Conversao::b_modificaClick()
{
    if (Q_Titulo_Destino->isEmpty()) return;
    detalhe->AlteraRegistro(*Q_Titulo_Destino);
    reabreDestinos();
}

void TF_Recebimento_Titulo_Conversao::b_excluiClick()
{
    if (Q_Titulo_Destino->isEmpty()) return;
    // The key is read before the deletion, since afterwards the current row is gone or is another
    // title.
    const double chave = Q_Titulo_Destino->field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat();
    // The key leaves the list only if the deletion went through; a refused one keeps the title
    // both in the grid and among the keys handed to PostaConversao.
    if (detalhe->ExcluiRegistro(*Q_Titulo_Destino)) destinos_.removeAll(chave);
    reabreDestinos();
}

void TF_Recebimento_Titulo_Conversao::B_ImprimeClick()
{
    if (Q_Titulo_Destino->isEmpty()) return;
    // Prints just the selected destination. The title may exist only inside the open unit, so the
    // report has to use this same connection to find it.
    ImprimeNotasPromissorias(banco(), {Q_Titulo_Destino->field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat()});
}

void TF_Recebimento_Titulo_Conversao::B_OKClick()
{
    // The posting is passed as a callback, so the console decides when it runs within the unit.
    // The dialog closes only on true; otherwise it stays open with its lists as they are.
    if (console_->ConcluiLiquidacao(*unidade_, [this] { PostaConversao(banco(), destinos_); })) accept();
}

void TF_Recebimento_Titulo_Conversao::B_CancelaClick()
{
    // The rollback undoes the saved destinations and the origins removed here. The keys are then
    // forgotten, because they name titles that are no longer stored.
    unidade_->rollback();
    destinos_.clear();
    reject();
}

TF_Recebimento_Titulo_Conversao_Detalhe::TF_Recebimento_Titulo_Conversao_Detalhe(TF_Recebimento_Titulo_Conversao* dono)
    : TF_DetailGrid2(dono), dono_(dono)
{
    using platform::Arrange, platform::at;
    setObjectName(QStringLiteral("F_Recebimento_Titulo_Conversao_Detalhe"));
    setWindowTitle(QStringLiteral("Detalhes Recebimento"));
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    // The fields bind to the same source as the owner's grid, so this dialog edits the owner's
    // current row directly and needs no copying back and forth.
    platform::DataSource* fonte = dono->DBGrid2->dataSource();
    platform::Area corpo = ui.area(Corpo, Arrange::Grid);
    // "Origem" has no choices: the title's origin is kept, never chosen here.
    RadioGroup_Origem = corpo.radioGroup(QStringLiteral("RadioGroup_Origem"), {fonte, QStringLiteral("ORIGEM")}, QStringLiteral("Origem"),
                                         {}, at(0, 0, 1, 4));
    RadioGroup_Origem->setEnabled(false);
    // A code, its lookup button and the description it shows, one row each.
    const auto codigo = [&](int linha, const char* nome, const char* campo, const QString& titulo, QPushButton** botao,
                            const char* nomeBotao, QLabel** rotulo, const char* nomeRotulo) {
        // The client row passes no button, hence the test below; its description label is still
        // created in the same column.
        platform::DBEdit* e = corpo.edit(QString::fromLatin1(nome), {fonte, QString::fromLatin1(campo)}, titulo, at(linha, 1));
        if (botao) {
            *botao = corpo.button(QString::fromLatin1(nomeBotao), QStringLiteral("..."), at(linha, 2));
            (*botao)->setMaximumWidth(32);
        }
        *rotulo = corpo.label(QString::fromLatin1(nomeRotulo), {}, at(linha, 3));
        return e;
    };
    DBEdit_Local = codigo(1, "DBEdit_Local", "CODIGO_EMPRESA_LOCAL", QStringLiteral("Local"), &b_Local, "b_Local", &Label_Local,
                          "Label_Local");
    DBEdit_Empresa = codigo(2, "DBEdit_Empresa", "CODIGO_EMPRESA", QStringLiteral("Empresa"), &b_empresa, "b_empresa", &Label_Empresa,
                            "Label_Empresa");
    DBEdit_Especie = codigo(3, "DBEdit_Especie", "CODIGO_ESPECIE", QStringLiteral("Espécie"), &B_Especie, "B_Especie", &Label_Especie,
                            "Label_Especie");
    DBEdit_Numero = corpo.edit(QStringLiteral("DBEdit_Numero"), {fonte, QStringLiteral("NUMERO_TITULO")}, QStringLiteral("Número"),
                               at(4, 1));
    DBEdit_Agente = codigo(5, "DBEdit_Agente", "CODIGO_REPRESENTANTE", QStringLiteral("Agente"), &b_representante, "b_representante",
                           &Label_Agente, "Label_Agente");
    DBEdit_Cliente = codigo(6, "DBEdit_Cliente", "CODIGO_CLIENTE", QStringLiteral("Cliente"), nullptr, nullptr, &Label_Cliente,
                            "Label_Cliente");
    // The client is shown but cannot be changed: a destination keeps the one proposed from its
    // origin.
    frame::HabilitaCampo(DBEdit_Cliente, false);
    // The caption is a label of its own, and the edit below gets an empty title, because FormShow
    // swaps the text according to the chart of accounts in use.
    Label_Empenho = corpo.label(QStringLiteral("Label_Empenho"), QStringLiteral("Empenho"), at(7, 0));
    DBEdit_Empenho = codigo(7, "DBEdit_Empenho", "CODIGO_EMPENHO", {}, &b_empenho, "b_empenho", &Label_Descricao_Empenho,
                            "Label_Descricao_Empenho");
    DBEdit_Especie_Cobranca = codigo(8, "DBEdit_Especie_Cobranca", "ID_ESPECIE_COBRANCA", QStringLiteral("Espécie Cobrança"),
                                     &b_Especie_Cobranca, "b_Especie_Cobranca", &Label_Especie_Cobranca, "Label_Especie_Cobranca");
    DBEdit_Banco = codigo(9, "DBEdit_Banco", "CODIGO_BANCO", QStringLiteral("Banco"), &b_banco, "b_banco", &Label_Banco, "Label_Banco");
    DBEmissao = corpo.dateEdit(QStringLiteral("DBEmissao"), {fonte, QStringLiteral("DATA_EMISSAO")}, QStringLiteral("Emissão"), at(10, 1));
    DBVencimentoOriginal = corpo.dateEdit(QStringLiteral("DBVencimentoOriginal"), {fonte, QStringLiteral("DATA_VENCIMENTO_ORIGINAL")},
                                          QStringLiteral("Vencimento Original"), at(11, 1));
    DBVencimento = corpo.dateEdit(QStringLiteral("DBVencimento"), {fonte, QStringLiteral("DATA_VENCIMENTO")}, QStringLiteral("Vencimento"),
                                  at(12, 1));
    DBEdit_Indice = codigo(13, "DBEdit_Indice", "CODIGO_INDICE", QStringLiteral("Moeda"), &b_indice, "b_indice", &Label_Indice,
                           "Label_Indice");
    DBEdit_Valor = corpo.edit(QStringLiteral("DBEdit_Valor"), {fonte, QStringLiteral("VALOR")}, QStringLiteral("Valor"), at(14, 1));
    DBEdit_Multa = corpo.edit(QStringLiteral("DBEdit_Multa"), {fonte, QStringLiteral("MULTA")}, QStringLiteral("Multa"), at(15, 1));
    DBEdit_Mora = corpo.edit(QStringLiteral("DBEdit_Mora"), {fonte, QStringLiteral("MORA_DIARIA")}, QStringLiteral("Mora Diária"),
                             at(16, 1));
    DBEdit_Desconto = corpo.edit(QStringLiteral("DBEdit_Desconto"), {fonte, QStringLiteral("DESCONTO")}, QStringLiteral("Desconto"),
                                 at(17, 1));
    DBDataDesconto = corpo.dateEdit(QStringLiteral("DBDataDesconto"), {fonte, QStringLiteral("DATA_DESCONTO")}, QStringLiteral("%  até"),
                                    at(17, 3));
    DBEdit_Numero_Banco = corpo.edit(QStringLiteral("DBEdit_Numero_Banco"), {fonte, QStringLiteral("NUMERO_TITULO_BANCO")},
                                     QStringLiteral("Nº Título Banco"), at(18, 1));
    DBEdit_Despesas = corpo.edit(QStringLiteral("DBEdit_Despesas"), {fonte, QStringLiteral("DESPESAS")}, QStringLiteral("Despesas"),
                                 at(19, 1));
    DBMemo_Observacao = corpo.memo(QStringLiteral("DBMemo_Observacao"), {fonte, QStringLiteral("OBSERVACAO")}, QStringLiteral("Observação"),
                                   at(20, 1, 1, 3));
    corpo.stretchColumn(3);
    FirstTabField = DBEdit_Local;

    // These exit steps refresh the description beside a code. They are also called by escolhe
    // after a lookup, so they must not assume the user has just typed in the field.
    DBEdit_Local->onExit = [this](QWidget&) { LocalExit(); };
    DBEdit_Empresa->onExit = [this](QWidget&) { EmpresaExit(); };
    DBEdit_Especie->onExit = [this](QWidget&) { EspecieExit(); };
    DBEdit_Agente->onExit = [this](QWidget&) { RepresentanteExit(); };
    DBEdit_Empenho->onExit = [this](QWidget&) { EmpenhoExit(); };
    DBEdit_Especie_Cobranca->onExit = [this](QWidget&) { EspecieCobrancaExit(); };
    DBEdit_Banco->onExit = [this](QWidget&) { BancoExit(); };
    DBVencimentoOriginal->onExit = [this](QWidget&) { VencimentoOriginalExit(); };
    DBEdit_Indice->onExit = [this](QWidget&) { IndiceExit(); };
    DBEdit_Desconto->onEnter = [this](QWidget&) { DescontoEnter(); };
    DBDataDesconto->onEnter = [this](QWidget&) { DataDescontoEnter(); };

    // The lookups of program 8004: each answer goes into its field and runs the field's exit.
    const QString empresas = QStringLiteral(R"(
SELECT /*PRG# 8004*/ razao_social AS "Empresa", codigo_empresa AS "Código"
  FROM tulva_fis.empresa
 WHERE tulva.permissao_empresa(codigo_empresa) = 1 AND upper(razao_social) LIKE :wordsearch
 ORDER BY razao_social)");
    // The statement is captured by value because the click comes long after this constructor's
    // local variable is gone. Only companies the permission function accepts are listed, and 2
    // selects the code column.
    ui.on(b_Local, [this, empresas] { escolhe(DBEdit_Local, frame::PesquisaPalavra(empresas, {}, 2)); });
    ui.on(b_empresa, [this, empresas] { escolhe(DBEdit_Empresa, frame::PesquisaPalavra(empresas, {}, 2)); });
    ui.on(B_Especie, [this] {
        escolhe(DBEdit_Especie, pesquisaSemPalavra(this, QStringLiteral(R"(
SELECT /*PRG# 8004*/ descricao AS "Descrição", codigo_especie AS "Código" FROM tulva_fin.especie_titulo ORDER BY descricao)")));
    });
    ui.on(b_representante, [this] {
        escolhe(DBEdit_Agente, frame::PesquisaPalavra(QStringLiteral(R"(
SELECT /*PRG# 8004*/ razao_social AS "Razão Social", codigo_representante AS "Código"
  FROM tulva_fin.representante
 WHERE upper(razao_social) LIKE :wordsearch
 ORDER BY razao_social)"),
                                                      {}, 2));
    });
    // With plano 0 the first arm of the OR is true and the type filter alone decides; with plano 1
    // a matching account without children must exist. The company is read at the click, so a
    // change just made in the form counts.
    ui.on(b_empenho, [this] {
        // With the unified chart, only ledger accounts without children of the title's company
        // or of a company that has it as a branch.
        escolhe(DBEdit_Empenho, frame::PesquisaPalavra(QStringLiteral(R"(
SELECT /*PRG# 8004*/ e.descricao AS "Descrição", e.codigo_empenho AS "Código"
  FROM tulva_ger.empenho e
  JOIN tulva_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho
 WHERE g.tipo IN ('R', 'I') AND upper(e.descricao) LIKE :wordsearch
   AND (CAST(:plano AS numeric) <> 1
        OR EXISTS (SELECT 1 FROM tulva_fis.conta_contabil c
                    WHERE CAST(c.conta AS text) = CAST(e.codigo_empenho AS text)
                      AND (c.codigo_empresa = CAST(:empresa AS numeric)
                           OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM tulva_fis.filial f
                                                    WHERE f.codigo_empresa_filial = CAST(:empresa AS numeric)))
                      AND tulva_fis_pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) = 0))
 ORDER BY 2)"),
                                                       {{QStringLiteral("plano"), plano_contas_unificado},
                                                        {QStringLiteral("empresa"), MainTable->field(QStringLiteral("CODIGO_EMPRESA")).value()}},
                                                       2));
    });
    ui.on(b_Especie_Cobranca, [this] {
        // Here the code is the first column, hence the 1 where the other word searches pass 2.
        const QVariant codigo = frame::PesquisaPalavra(QStringLiteral(R"(
SELECT /*PRG# 8004*/ id_especie_cobranca AS "Código", descricao AS "Descrição"
  FROM tulva_fin.especie_cobranca
 WHERE upper(descricao) LIKE :wordsearch
 ORDER BY descricao)"),
                                                       {}, 1);
        // The code is turned into a number for its field. Null is passed on untouched: converting
        // it would give 0, and a cancelled lookup would be stored as code 0.
        escolhe(DBEdit_Especie_Cobranca, codigo.isNull() ? codigo : QVariant(codigo.toDouble()));
    });
    ui.on(b_banco, [this] {
        escolhe(DBEdit_Banco, frame::PesquisaPalavra(QStringLiteral(R"(
SELECT /*PRG# 8004*/ nome AS "Nome", codigo_banco AS "Código" FROM tulva_fin.banco WHERE upper(nome) LIKE :wordsearch ORDER BY nome)"),
                                                     {}, 2));
    });
    ui.on(b_indice, [this] {
        escolhe(DBEdit_Indice, pesquisaSemPalavra(this, QStringLiteral(R"(
SELECT /*PRG# 8004*/ descricao AS "Descricao", codigo_indice AS "Código" FROM tulva_fin.indice ORDER BY descricao)")));
    });
    // Pairs each code field with the button of its own lookup. DBEdit_Cliente is absent because it
    // has no lookup.
    LigaPesquisas(ui, this,
                  {{DBEdit_Local, b_Local},
                   {DBEdit_Empresa, b_empresa},
                   {DBEdit_Especie, B_Especie},
                   {DBEdit_Agente, b_representante},
                   {DBEdit_Empenho, b_empenho},
                   {DBEdit_Especie_Cobranca, b_Especie_Cobranca},
                   {DBEdit_Banco, b_banco},
                   {DBEdit_Indice, b_indice}});

    // A new destination: proposed from the current staged title with the remaining amount.
    dono->Q_Titulo_Destino->onNewRecord = [this](platform::Dataset& d) {
        // The proposal follows the origin grid's selection: the title selected there when the user
        // adds a destination is the one copied from.
        platform::Query& o = *dono_->Q_Origem;
        const TituloDestino t = PropoeTituloDestino(banco(), o.field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat(),
                                                    o.field(QStringLiteral("DATA")).value().toDate(), dono_->valor_novo_titulo);
        const auto define = [&d](const char* campo, const QVariant& v) { d.field(QString::fromLatin1(campo)).setValue(v); };
        // The key is already known while the record is still unsaved; Grava relies on that to add
        // it to destinos_ once the save succeeds.
        define("SEQUENCIAL_TITULO_RECEBER", t.chave);
        define("NUMERO_TITULO", t.numero);
        define("CODIGO_EMPRESA", t.empresa);
        define("CODIGO_EMPRESA_LOCAL", t.empresaLocal);
        define("CODIGO_EMPRESA_ORIGEM", t.empresaOrigem);
        define("ORIGEM", t.origem);
        define("CODIGO_INDICE", t.indice);
        define("CODIGO_CLIENTE", t.cliente);
        define("CODIGO_EMPENHO", t.empenho);
        define("CODIGO_REPRESENTANTE", t.representante);
        define("ID_ESPECIE_COBRANCA", t.especieCobranca);
        define("DATA_EMISSAO", t.emissao);
        // Amounts start at 0 rather than Null, so the user sees a value and the discount tests
        // compare a real number.
        for (const char* zero : {"MULTA", "MORA_DIARIA", "DESCONTO", "ABATIMENTO", "DESPESAS"}) define(zero, 0);
        define("NUMERO_TITULO_BANCO", t.numeroBanco);
        // A species is filled in only when one is proposed, and its description goes with it
        // because FormShow takes that label from the row instead of querying.
        if (!t.especie.isEmpty()) {
            define("CODIGO_ESPECIE", t.especie);
            define("DESCRICAO_ESPECIE_TITULO", descricao(kDescricaoEspecie, t.especie));
        }
        define("VALOR", t.valor);
    };
    resize(620, 640);
}

// The hook captures this dialog but lives in the owner's query, so it is removed here; a later
// insert would otherwise call into a destroyed object.
TF_Recebimento_Titulo_Conversao_Detalhe::~TF_Recebimento_Titulo_Conversao_Detalhe() { dono_->Q_Titulo_Destino->onNewRecord = nullptr; }

bool TF_Recebimento_Titulo_Conversao_Detalhe::editando() const
{
    // MainTable may still be null before a record is opened, so it is tested first. Only in these
    // two states may the exit steps write to the row; in others they just refresh labels.
    return MainTable && (MainTable->state() == platform::DatasetState::Insert || MainTable->state() == platform::DatasetState::Edit);
}

void TF_Recebimento_Titulo_Conversao_Detalhe::escolhe(platform::DBEdit* campo, const QVariant& codigo)
{
    // A cancelled lookup leaves the field as it is, and a row that is not being edited is never
    // written.
    if (codigo.isNull() || !editando()) return;
    MainTable->field(campo->dataField()).setValue(codigo);
    // Setting the value from code does not make the user leave the field, so its exit step is run
    // by hand; without it the description would still belong to the previous code. Focus then
    // returns to the field.
    if (campo->onExit) campo->onExit(*campo);
    campo->setFocus();
}

void TF_Recebimento_Titulo_Conversao_Detalhe::FormShow()
{
    platform::Query& t = *MainTable;
    // Read at each showing and kept in the member, because the ledger lookup and the check in
    // Grava depend on the same setting.
    plano_contas_unificado = frame::LeConfig(banco(), QStringLiteral("plano_contas_unificado")).toInt();
    Label_Empenho->setText(plano_contas_unificado != 0 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    // Queried instead of read from the row, since onNewRecord fills in the client's code but not
    // the name.
    Label_Cliente->setText(
        descricao(QStringLiteral("SELECT razao_social FROM tulva_fin.cliente WHERE CAST(codigo_cliente AS text) = :codigo"),
                  texto(t.field(QStringLiteral("CODIGO_CLIENTE")).value()))
            .toString());
    // The descriptions the row holds, and the two the dialog reads.
    Label_Local->setText(t.field(QStringLiteral("RAZAO_SOCIAL_EMPRESA_ORIGEM")).asString());
    Label_Especie->setText(t.field(QStringLiteral("DESCRICAO_ESPECIE_TITULO")).asString());
    Label_Agente->setText(t.field(QStringLiteral("RAZAO_SOCIAL_REPRESENTANTE")).asString());
    Label_Descricao_Empenho->setText(t.field(QStringLiteral("DESCRICAO_EMPENHO")).asString());
    Label_Especie_Cobranca->setText(t.field(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA")).asString());
    Label_Indice->setText(t.field(QStringLiteral("DESCRICAO_INDICE")).asString());
    // Company and bank names are looked up by the exit steps, which only set labels and can
    // therefore run in whatever state the row is in.
    EmpresaExit();
    BancoExit();
    // The discount's limit date is open only when there is a discount; DescontoEnter and
    // DataDescontoEnter keep this up while the user edits.
    frame::HabilitaCampo(DBDataDesconto, t.field(QStringLiteral("DESCONTO")).asFloat() != 0);
}

void TF_Recebimento_Titulo_Conversao_Detalhe::LocalExit()
{
    platform::Query& t = *MainTable;
    // The pattern of the exit steps that keep a description in the row: while editing, the name is
    // looked up and stored; the label is then set from the row, so it is also right when the row
    // is only being viewed.
    if (editando())
        t.field(QStringLiteral("RAZAO_SOCIAL_EMPRESA_ORIGEM"))
            .setValue(descricao(kNomeEmpresa, texto(t.field(QStringLiteral("CODIGO_EMPRESA_LOCAL")).value())));
    Label_Local->setText(t.field(QStringLiteral("RAZAO_SOCIAL_EMPRESA_ORIGEM")).asString());
}

void TF_Recebimento_Titulo_Conversao_Detalhe::EmpresaExit()
{
    // The name is not stored in the row, so there is no state to check. An empty or unknown
    // company blanks the label.
    Label_Empresa->setText(descricao(kNomeEmpresa, texto(MainTable->field(QStringLiteral("CODIGO_EMPRESA")).value())).toString());
}

void TF_Recebimento_Titulo_Conversao_Detalhe::EspecieExit()
{
    platform::Query& t = *MainTable;
    // The code goes in as typed, without texto, because it may contain letters. A cleared code
    // gives Null and so clears the description too.
    if (editando())
        t.field(QStringLiteral("DESCRICAO_ESPECIE_TITULO")).setValue(descricao(kDescricaoEspecie, t.field(QStringLiteral("CODIGO_ESPECIE")).value()));
    Label_Especie->setText(t.field(QStringLiteral("DESCRICAO_ESPECIE_TITULO")).asString());
}

void TF_Recebimento_Titulo_Conversao_Detalhe::RepresentanteExit()
{
    platform::Query& t = *MainTable;
    // The name is cut to 40 characters, the same length the select uses, so the label does not
    // change when the list is reopened.
    if (editando())
        t.field(QStringLiteral("RAZAO_SOCIAL_REPRESENTANTE"))
            .setValue(descricao(QStringLiteral("SELECT substr(razao_social, 1, 40) FROM tulva_fin.representante "
                                               "WHERE CAST(codigo_representante AS text) = :codigo"),
                                texto(t.field(QStringLiteral("CODIGO_REPRESENTANTE")).value())));
    Label_Agente->setText(t.field(QStringLiteral("RAZAO_SOCIAL_REPRESENTANTE")).asString());
}

void TF_Recebimento_Titulo_Conversao_Detalhe::EmpenhoExit()
{
    platform::Query& t = *MainTable;
    const QVariant codigo = t.field(QStringLiteral("CODIGO_EMPENHO")).value();
    if (editando() && !codigo.isNull())
        t.field(QStringLiteral("DESCRICAO_EMPENHO"))
            .setValue(descricao(QStringLiteral("SELECT descricao FROM tulva_ger.empenho WHERE CAST(codigo_empenho AS text) = :codigo"),
                                texto(codigo)));
    Label_Descricao_Empenho->setText(t.field(QStringLiteral("DESCRICAO_EMPENHO")).asString());
}

void TF_Recebimento_Titulo_Conversao_Detalhe::EspecieCobrancaExit()
{
    platform::Query& t = *MainTable;
    const QVariant codigo = t.field(QStringLiteral("ID_ESPECIE_COBRANCA")).value();
    if (editando() && !codigo.isNull())
        t.field(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"))
            .setValue(descricao(
                QStringLiteral("SELECT descricao FROM tulva_fin.especie_cobranca WHERE CAST(id_especie_cobranca AS text) = :codigo"),
                texto(codigo)));
    Label_Especie_Cobranca->setText(t.field(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA")).asString());
}

void TF_Recebimento_Titulo_Conversao_Detalhe::BancoExit()
{
    Label_Banco->setText(descricao(QStringLiteral("SELECT nome FROM tulva_fin.banco WHERE CAST(codigo_banco AS text) = :codigo"),
                                   texto(MainTable->field(QStringLiteral("CODIGO_BANCO")).value()))
                             .toString());
}

void TF_Recebimento_Titulo_Conversao_Detalhe::VencimentoOriginalExit()
{
    platform::Query& t = *MainTable;
    // Only a new title has its due date copied from the original one; in a stored title the two
    // dates may differ and are left alone.
    if (t.state() != platform::DatasetState::Insert) return;
    t.field(QStringLiteral("DATA_VENCIMENTO")).setValue(t.field(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).value());
    // The copied date is closed to typing and focus jumps past it to the index field, so the two
    // dates of a new title stay equal.
    DBVencimento->setEnabled(false);
    DBEdit_Indice->setFocus();
}

void TF_Recebimento_Titulo_Conversao_Detalhe::IndiceExit()
{
    platform::Query& t = *MainTable;
    const QString codigo = texto(t.field(QStringLiteral("CODIGO_INDICE")).value());
    // While editing, an emptied index stores a Null description, and the mask lookup further down
    // then finds nothing either.
    if (editando())
        t.field(QStringLiteral("DESCRICAO_INDICE"))
            .setValue(descricao(QStringLiteral("SELECT descricao FROM tulva_fin.indice WHERE CAST(codigo_indice AS text) = :codigo"), codigo));
    Label_Indice->setText(t.field(QStringLiteral("DESCRICAO_INDICE")).asString());
    // The index's mask formats the amounts it counts in.
    const QString mascara =
        descricao(QStringLiteral("SELECT mascara FROM tulva_fin.indice WHERE CAST(codigo_indice AS text) = :codigo"), codigo).toString();
    // An index without a mask leaves the present formats in place. A mask found here lasts until
    // the dataset is opened again, when afterOpen restores the two-decimal format.
    if (!mascara.isEmpty())
        for (const char* campo : {"VALOR", "MULTA", "DESPESAS"}) t.field(QString::fromLatin1(campo)).displayFormat = mascara;
}

// The date is opened as soon as the discount field is entered, before its value is known, so that
// Tab can move on to it. DataDescontoEnter then decides whether it may be used.
void TF_Recebimento_Titulo_Conversao_Detalhe::DescontoEnter() { frame::HabilitaCampo(DBDataDesconto, true); }

// Turns the user away from the date when there is no discount. With 0 the date is cleared, focus
// goes to the expenses and the field closes; with 2.5 it returns at once and the date can be
// typed.
void TF_Recebimento_Titulo_Conversao_Detalhe::DataDescontoEnter()
{
    platform::Query& t = *MainTable;
    if (t.field(QStringLiteral("DESCONTO")).asFloat() != 0) return;
    if (editando()) t.field(QStringLiteral("DATA_DESCONTO")).setValue(QVariant());
    // Focus moves away before the date field is disabled; in the other order Qt would choose the
    // next focus itself, as a disabled widget cannot keep it.
    DBEdit_Despesas->setFocus();
    frame::HabilitaCampo(DBDataDesconto, false);
}

void TF_Recebimento_Titulo_Conversao_Detalhe::Grava()
{
    // The exit steps run first, so the check and the save see their results, such as the due date
    // copied from the original one.
    ExecutaOnExit();
    platform::Query& t = *MainTable;
    // Only the two fields the check needs are filled in; this is not a full copy of the title and
    // must not be saved.
    TituloDestino conferido;
    conferido.empenho = t.field(QStringLiteral("CODIGO_EMPENHO")).value();
    conferido.empresa = t.field(QStringLiteral("CODIGO_EMPRESA")).value();
    const QString recusa = ConfereEmpenhoDestino(banco(), conferido, plano_contas_unificado);
    // An empty text means accepted; otherwise the text is the reason shown to the user.
    if (!recusa.isEmpty()) {
        erro(recusa);
        // Abort leaves the method before the base class saves: nothing is written, the key is not
        // listed, and the message above has already told the user why.
        throw platform::Abort();
    }
    // Taken while the title is still the current row, ahead of the save.
    const double chave = t.field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat();
    // Saved in a savepoint of the conversion's unit: a refused title leaves the others as they were.
    TF_DetailGrid2::Grava();
    // Reached only if the save did not throw, so the list holds stored titles only. A title being
    // modified is already there: it is not added twice and keeps its place in the grid's order.
    if (!dono_->destinos_.contains(chave)) dono_->destinos_ << chave;
}

} // namespace tulva::receivables::liquidacao

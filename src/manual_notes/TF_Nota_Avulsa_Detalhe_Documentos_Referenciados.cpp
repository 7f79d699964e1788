// "Detalhes da Nota Fiscal de Saída Manual - Documentos Referenciados": the documents a manual
// note references.
#include "manual_notes/TF_Nota_Avulsa_Detalhe_Documentos_Referenciados.h"

#include "manual_notes/ChaveAcessoReferenciada.h"

#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/Connection.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace tulva::manual_notes {

namespace {

// The electronic documents of an entity of one kind (0 entry, 1 outgoing), category (0: any) and
// period that the note does not reference yet; an outgoing one is never the note itself.
const char* const Q_Documentos_SQL = R"(
SELECT 0 AS sel, nf.id_nota_fiscal, nf.especie, nf.serie, nf.numero_documento, nf.categoria, nf.data_emissao, nf.chave_acesso
  FROM tulva_nfe.nota_fiscal nf
  JOIN tulva_ven.entidade e ON e.id_entidade = nf.id_entidade_dest
 WHERE e.codigo_entidade = :entidade
   AND (CAST(:categoria AS varchar) = '0' OR nf.categoria = :categoria)
   AND nf.tipo_documento = :tipo
   AND nf.data_emissao >= :inicio AND nf.data_emissao < CAST(:fim AS date) + 1
   AND NOT EXISTS (SELECT 1 FROM tulva_mat.nota_saida_documentos d
                    WHERE d.sequencial_nota_saida = :nota AND d.id_nota_fiscal_referenciada = nf.id_nota_fiscal)
   AND (nf.tipo_documento <> 1 OR nf.sequencial_nota IS DISTINCT FROM :nota)
 ORDER BY nf.data_emissao)";
// The checked documents, or the typed key, in one statement.
const char* const Q_InsereDocumentos_SQL = R"(
INSERT INTO tulva_mat.nota_saida_documentos (id_nota_saida_documentos, sequencial_nota_saida, id_nota_fiscal_referenciada,
                                             chave_acesso)
SELECT nextval('tulva_mat.sq_nota_saida_documento'), :sequencial_nota_saida, d.id, CAST(:chave_acesso AS varchar)
  FROM unnest(CAST(:id_nota_fiscal_referenciada AS numeric[])) d(id))";
// Offered by the category lookup while "Entrada" is checked; edtCategoriaExit finds the name in
// the same table, so a picked code resolves to its description.
const char* const kSqlCategoriasEntrada = R"(
SELECT c.sequencial_categoria_entrada AS "Código", c.descricao AS "Descrição"
  FROM tulva_mat.categoria_nota_entrada c ORDER BY c.sequencial_categoria_entrada)";
// Outgoing documents are classified by order category, a separate table with its own codes.
const char* const kSqlCategoriasPedido = R"(
SELECT c.sequencial_categoria_pedido AS "Código", c.descricao AS "Descrição"
  FROM tulva_ven.categoria_pedido c ORDER BY c.sequencial_categoria_pedido)";
// Entities that are suppliers or customers.
const char* const kSqlEntidades = R"(
SELECT e.codigo_entidade AS "Código", e.nome AS "Razão Social"
  FROM tulva_ven.entidade e
 WHERE EXISTS (SELECT 1 FROM tulva_mat.fornecedor f WHERE f.id_entidade = e.id_entidade)
    OR EXISTS (SELECT 1 FROM tulva_fin.cliente c WHERE c.id_entidade = e.id_entidade)
 ORDER BY e.codigo_entidade)";

// The same database the form's queries are built on, used here for the single-value reads and for
// the insert's transaction.
platform::Connection& banco() { return frame::DataModule_Library->Data_Base.connection(); }

} // namespace

// Lays out two alternative views in one window: filters with a grid of the system's documents, and
// a single access key for a document of a third party. TipoClick switches between them, and
// B_ConfirmarClick stores what the chosen view holds.
TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::TF_Nota_Avulsa_Detalhe_Documentos_Referenciados(QWidget* dono)
    : TF_Consult_Form(dono)
{
    using platform::Arrange, platform::at, platform::grow;
    setObjectName(u"F_Nota_Avulsa_Detalhe_Documentos_Referenciados"_s);
    setWindowTitle(u"Detalhes da Nota Fiscal de Saída Manual - Documentos Referenciados"_s);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    B_Localizar = AdicionaBotao(u"B_Localizar"_s, u"&Localizar"_s, {}, B_Sair);
    B_Confirmar = AdicionaBotao(u"B_Confirmar"_s, u"&Confirmar"_s, {}, B_Sair);
    B_Cancelar = AdicionaBotao(u"B_Cancelar"_s, u"C&ancelar"_s, {}, B_Sair);
    // B_Sair serves as the anchor for placing the three buttons above and is then hidden;
    // "C&ancelar" closes the window instead.
    EscondeBotao(B_Sair);

    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area tipo = corpo.group(u"gbTipo"_s, u"Tipo"_s, Arrange::Row);
    rbEntrada = tipo.radio(u"rbEntrada"_s, u"Entrada"_s);
    rbSaida = tipo.radio(u"rbSaida"_s, u"Saída"_s);
    rbTerceiro = tipo.radio(u"rbTerceiro"_s, u"Terceiro"_s);
    // Checked before the handlers are connected, and clicked does not fire for a change made in
    // code, so no search runs while the window is being built.
    rbSaida->setChecked(true);
    tipo.stretch();
    platform::Area filtros = corpo.panel(u"pnlFiltros"_s, Arrange::GridCaptionsAbove);
    pnlFiltros = filtros.widget();
    // Builds one coded filter: the caption in row 0 and, below it, the edit, its "..." button and
    // the label for the name. The edit is returned; the button and label come back through the
    // reference parameters.
    const auto codigo = [](platform::Area& a, const char* nome, const QString& legenda, int coluna, const char* botao, QPushButton*& b,
                           const char* rotulo, QLabel*& l) {
        a.label({}, legenda, platform::at(0, coluna));
        platform::Area par = a.nested(platform::Arrange::Row, platform::at(1, coluna));
        QLineEdit* e = par.lineEdit(QString::fromLatin1(nome));
        e->setMaximumWidth(80);
        b = par.button(QString::fromLatin1(botao), u"..."_s);
        b->setFixedWidth(26);
        // Without focus of its own, the button leaves the cursor in the edit when clicked, so
        // editingFinished does not run a name lookup just before the search dialog opens.
        b->setFocusPolicy(Qt::NoFocus);
        l = par.label(QString::fromLatin1(rotulo), {});
        l->setMinimumWidth(180);
        return e;
    };
    edtCategoria = codigo(filtros, "edtCategoria", u"Categoria"_s, 0, "b_categoria", b_categoria, "lblCategoria", lblCategoria);
    // 0 is the code for no category filter, the value the documents query tests for.
    edtCategoria->setText(u"0"_s);
    lblCategoria->setText(u"< Todas >"_s);
    edtEntidade = codigo(filtros, "edtEntidade", u"Entidade"_s, 1, "b_entidade", b_entidade, "lblEntidade", lblEntidade);
    edtEmissaoInicial = filtros.date(u"edtEmissaoInicial"_s, u"Emissão"_s, at(1, 2));
    edtEmissaoFinal = filtros.date(u"edtEmissaoFinal"_s, u"a"_s, at(1, 3));
    filtros.stretchColumn(1);
    platform::Area chave = corpo.panel(u"pnlChave"_s, Arrange::GridCaptionsAbove);
    pnlChave = chave.widget();
    edtChaveAcesso = chave.lineEdit(u"edtChaveAcesso"_s, u"Chave Acesso"_s, at(1, 0));
    edtChaveAcesso->setMinimumWidth(380);
    chave.stretchColumn(1);
    // Matches the initial choice of "Saída"; the key is asked for only under "Terceiro".
    pnlChave->setVisible(false);

    Q_Documentos = ui.query(u"Q_Documentos"_s, QString::fromUtf8(Q_Documentos_SQL));
    // The marks live in the rows read; nothing is written back.
    Q_Documentos->setCachedUpdates(true);
    DS_Documentos = ui.source(u"DS_Documentos"_s, Q_Documentos);
    // The query returns SEL as 0 for each row, so a new search starts with nothing marked and
    // earlier marks are lost.
    grdDocumentos = corpo.grid(u"grdDocumentos"_s, DS_Documentos,
                               {{.fieldName = u"SEL"_s, .title = u" "_s, .width = 24, .check = true},
                                {u"ESPECIE"_s, u"Espécie"_s, 60, {}, true},
                                {u"SERIE"_s, u"Série"_s, 50, {}, true},
                                {u"NUMERO_DOCUMENTO"_s, u"Documento"_s, 90, {}, true},
                                {u"CATEGORIA"_s, u"Categoria"_s, 160, {}, true},
                                {u"DATA_EMISSAO"_s, u"Emissão"_s, 90, {}, true},
                                {u"CHAVE_ACESSO"_s, u"Chave de Acesso"_s, 380, {}, true}},
                               grow());

    // clicked, unlike toggled, runs once per user choice and not also for the button being
    // switched off. Clicking the kind already checked searches again.
    ui.on(rbEntrada, &QRadioButton::clicked, [this] { TipoClick(); });
    ui.on(rbSaida, &QRadioButton::clicked, [this] { TipoClick(); });
    ui.on(rbTerceiro, &QRadioButton::clicked, [this] { TipoClick(); });
    // editingFinished comes with Enter or when the focus leaves, not with setText, so code that
    // fills these edits must call the exit method itself.
    ui.on(edtCategoria, &QLineEdit::editingFinished, [this] { edtCategoriaExit(); });
    ui.on(edtEntidade, &QLineEdit::editingFinished, [this] { edtEntidadeExit(); });
    ui.on(b_categoria, [this] { b_categoriaClick(); });
    ui.on(b_entidade, [this] { b_entidadeClick(); });
    ui.on(B_Localizar, [this] { B_LocalizarClick(); });
    ui.on(B_Confirmar, [this] { B_ConfirmarClick(); });
    ui.on(B_Cancelar, [this] { close(); });
    resize(900, 520);
}

// The number is bound to the query's :tipo as well as naming the choice: 0 for entry, 1 for
// outgoing, 2 for "Terceiro".
int TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::tipoDocumento() const
{
    if (rbEntrada->isChecked()) return 0;
    return rbSaida->isChecked() ? 1 : 2;
}

// vSeqeuncialNotaSaida must hold the note's key before the window is shown, since the default
// entity is read with it. No search is run here; the list waits for "&Localizar" or a click on a
// kind.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::FormShow()
{
    // The day comes from the database server, so a wrong workstation clock does not shift the
    // period. On 31 March the defaults are 1 March to 31 March.
    const QDate hoje = banco().scalar(u"SELECT CAST(now() AS date)"_s).toDate();
    edtEmissaoInicial->setDate(hoje.addDays(-30));
    edtEmissaoFinal->setDate(hoje);
    // The customer is read from the stored row, not from the header's controls, so a change not
    // yet saved there is not seen.
    const QVariant cliente = banco().scalar(u"SELECT codigo_cliente FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = :nota"_s,
                                            {{u"nota"_s, vSeqeuncialNotaSaida}});
    edtEntidade->setText(cliente.isNull() ? QString() : cliente.toString());
    // Fills in the name, which setText alone would leave as it was.
    edtEntidadeExit();
    pnlFiltros->setVisible(true);
    grdDocumentos->setVisible(true);
    pnlChave->setVisible(false);
}

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::TipoClick()
{
    const bool terceiro = rbTerceiro->isChecked();
    pnlFiltros->setVisible(!terceiro);
    pnlFiltros->setEnabled(!terceiro);
    grdDocumentos->setVisible(!terceiro);
    grdDocumentos->setEnabled(!terceiro);
    pnlChave->setVisible(terceiro);
    pnlChave->setEnabled(terceiro);
    // The rows and marks of the last search stay in Q_Documentos behind the hidden grid;
    // B_ConfirmarClick has to deal with them before storing a key.
    if (terceiro) return;
    // Entry and outgoing categories come from different tables, so a code typed for one kind could
    // mean something else, or nothing, for the other.
    edtCategoria->setText(u"0"_s);
    lblCategoria->setText(u"<Todas>"_s);
    B_LocalizarClick();
}

// Only the label is updated for a code other than 0: an unknown code is not refused and still goes
// into the next search.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::edtCategoriaExit()
{
    const QString codigo = edtCategoria->text().trimmed();
    if (codigo.isEmpty() || codigo == u"0") {
        edtCategoria->setText(u"0"_s);
        lblCategoria->setText(u"<Todas>"_s);
        return;
    }
    // The key is compared as text, so letters typed by mistake simply match no row instead of
    // failing a numeric conversion. For the same reason "05" does not find category 5.
    const QString sql = rbEntrada->isChecked()
                            ? u"SELECT descricao FROM tulva_mat.categoria_nota_entrada WHERE CAST(sequencial_categoria_entrada AS text) = :codigo"_s
                            : u"SELECT descricao FROM tulva_ven.categoria_pedido WHERE CAST(sequencial_categoria_pedido AS text) = :codigo"_s;
    lblCategoria->setText(banco().scalar(sql, {{u"codigo"_s, codigo}}).toString());
}

// An empty code clears the name without a query; as with the category, an unknown code stays in
// the edit.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::edtEntidadeExit()
{
    const QString codigo = edtEntidade->text().trimmed();
    lblEntidade->setText(codigo.isEmpty() ? QString()
                                          : banco().scalar(u"SELECT nome FROM tulva_ven.entidade WHERE CAST(codigo_entidade AS text) = :codigo"_s,
                                                           {{u"codigo"_s, codigo}})
                                                .toString());
}

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::b_categoriaClick()
{
    QVariant resultado;
    frame::TF_PesquisaGlobal5 dialogo(this);
    dialogo.Open(QString::fromUtf8(rbEntrada->isChecked() ? kSqlCategoriasEntrada : kSqlCategoriasPedido), 1, resultado, QString(),
                 frame::pgWordSearch, 3, 2);
    // Nothing was chosen, so the category already in the edit is kept.
    if (resultado.isNull() || !resultado.isValid()) return;
    edtCategoria->setText(resultado.toString());
    edtCategoriaExit();
}

// The dialog lists only suppliers and customers, while a code typed by hand is looked up among all
// entities.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::b_entidadeClick()
{
    QVariant resultado;
    frame::TF_PesquisaGlobal5 dialogo(this);
    dialogo.Open(QString::fromUtf8(kSqlEntidades), 1, resultado, QString(), frame::pgWordSearch, 3, 2);
    if (resultado.isNull() || !resultado.isValid()) return;
    edtEntidade->setText(resultado.toString());
    edtEntidadeExit();
}

void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::B_LocalizarClick()
{
    Q_Documentos->close();
    const QString entidade = edtEntidade->text().trimmed();
    const QString categoria = edtCategoria->text().trimmed();
    // An empty entity is bound as null, and since equality with null is not true in SQL, the
    // search returns no rows rather than the documents of everyone.
    Q_Documentos->bind(u"entidade"_s, entidade.isEmpty() ? QVariant() : QVariant(entidade));
    Q_Documentos->bind(u"categoria"_s, categoria.isEmpty() ? u"0"_s : categoria);
    Q_Documentos->bind(u"tipo"_s, tipoDocumento());
    Q_Documentos->bind(u"inicio"_s, edtEmissaoInicial->date());
    // The end day counts in full, because the query compares with the day after it: with 31 March,
    // a document issued that day at 15:00 is still below 1 April.
    Q_Documentos->bind(u"fim"_s, edtEmissaoFinal->date());
    Q_Documentos->bind(u"nota"_s, vSeqeuncialNotaSaida);
    Q_Documentos->open();
}

// Collects the marked documents or the typed key, inserts them as references of the note in one
// transaction, and closes only on success. After a refusal or an error the window stays open with
// its contents.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::B_ConfirmarClick()
{
    const bool terceiro = rbTerceiro->isChecked();
    if (terceiro) B_LocalizarClick(); // finds nothing: only the key is stored
    QVariantList ids;
    // If no search was run there are no rows to read; the list stays empty and the user gets the
    // warning below.
    if (Q_Documentos->active()) {
        const platform::Field& sel = Q_Documentos->field(u"SEL"_s);
        const platform::Field& id = Q_Documentos->field(u"ID_NOTA_FISCAL"_s);
        for (int linha = 0; linha < Q_Documentos->recordCount(); ++linha)
            if (Q_Documentos->valueAt(linha, sel).toInt() == 1) ids << Q_Documentos->valueAt(linha, id);
    }
    QString chave;
    if (terceiro) {
        chave = edtChaveAcesso->text();
        // The key is checked before the transaction begins, so a refusal has nothing to undo.
        if (auto recusa = RecusaChaveTerceiro(chave)) {
            platform::Messages::padrao(*recusa, QMessageBox::Warning);
            return;
        }
    }
    platform::Connection& db = banco();
    try {
        platform::Transaction t(db);
        int inseridos = 0;
        // One statement covers the whole selection: ids 10, 12 and 15 are unnested into three
        // rows, each with its own sequence number and a null key.
        if (!ids.isEmpty())
            inseridos += db.execute(QString::fromUtf8(Q_InsereDocumentos_SQL),
                                    {{u"sequencial_nota_saida"_s, vSeqeuncialNotaSaida},
                                     {u"id_nota_fiscal_referenciada"_s, platform::arrayLiteral(ids)},
                                     {u"chave_acesso"_s, QVariant()}});
        // The array holds a single null on purpose: unnest turns it into one row without a
        // document id, which carries the key. An empty array would give no row and the key would
        // not be stored.
        if (terceiro)
            inseridos += db.execute(QString::fromUtf8(Q_InsereDocumentos_SQL),
                                    {{u"sequencial_nota_saida"_s, vSeqeuncialNotaSaida},
                                     {u"id_nota_fiscal_referenciada"_s, platform::arrayLiteral({QVariant()})},
                                     {u"chave_acesso"_s, chave}});
        if (inseridos == 0) {
            // The transaction is ended before the message, so it is not held open while the user
            // reads it.
            t.rollback();
            platform::Messages::padrao(u"Selecione ao menos um documento para Confirmar a Inserção de Documentos Referenciados"_s,
                                       QMessageBox::Warning);
            return;
        }
        t.commit();
    } catch (const std::exception& e) {
        // Reached when an insert or the commit throws; the database's text is shown under the
        // general message.
        platform::Messages::padrao(u"Problemas ao Inserir Documentos Referenciados"_s + u"\r"_s + QString::fromUtf8(e.what()),
                                   QMessageBox::Critical);
        return;
    }
    // Closing comes after the commit, so the header reads its list again with the new references
    // in place.
    close();
}

} // namespace tulva::manual_notes

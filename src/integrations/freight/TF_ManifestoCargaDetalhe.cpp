// "Manifesto Carga Detalhe": the cargo manifest editor.
#include "integrations/freight/TF_ManifestoCargaDetalhe.h"

#include "integrations/freight/TF_ManifestoCarga.h"

#include "frame/Rotinas.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/Connection.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QCoreApplication>
#include <QDate>
#include <QKeyEvent>
#include <QPushButton>

namespace tulva::integrations::freight {

using namespace Qt::StringLiterals;

namespace {

// The left joins keep an item in the list when its note or the note's client is not found; the
// number or name is then just empty. NOTA_SAIDA and RAZAO_SOCIAL are for display: the statements
// of UPD_Itens write back the four columns of item_manifesto_carga alone.
const char* const kSqlItens = R"(
SELECT i.id_item_manifesto_carga, i.sequencial_nota_saida, i.valor_nota, i.id_manifesto_carga, ns.nota_saida, c.razao_social
  FROM tulva_pec.item_manifesto_carga i
  LEFT JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = i.sequencial_nota_saida
  LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente
 WHERE i.id_manifesto_carga = :ID_MANIFESTO_CARGA
 ORDER BY ns.nota_saida)";

const char* const kSqlInsereItem = R"(
INSERT INTO tulva_pec.item_manifesto_carga (id_item_manifesto_carga, sequencial_nota_saida, valor_nota, id_manifesto_carga)
VALUES (:ID_ITEM_MANIFESTO_CARGA, :SEQUENCIAL_NOTA_SAIDA, :VALOR_NOTA, :ID_MANIFESTO_CARGA))";

// The SET writes the key too, so the row is found by the separate OLD_ parameter, which keeps the
// key to look for apart from the key to store.
const char* const kSqlAlteraItem = R"(
UPDATE tulva_pec.item_manifesto_carga
   SET id_item_manifesto_carga = :ID_ITEM_MANIFESTO_CARGA, sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA,
       valor_nota = :VALOR_NOTA, id_manifesto_carga = :ID_MANIFESTO_CARGA
 WHERE id_item_manifesto_carga = :OLD_ID_ITEM_MANIFESTO_CARGA)";

const char* const kSqlExcluiItem =
    "DELETE FROM tulva_pec.item_manifesto_carga WHERE id_item_manifesto_carga = :OLD_ID_ITEM_MANIFESTO_CARGA";

// The bill of a number: the manifest's own bill while it keeps that number (a bill the register
// handed over, or one chosen in the lookup, whatever other company uses the number), else the
// bill of that number in the manifest's company.
const char* const kSqlFrete = R"(
SELECT f.id_frete_ctrc, f.codigo_empresa, f.notas_manifesto
  FROM tulva_pec.frete_ctrc f
 WHERE f.numero_ctrc = :numero
   AND (f.id_frete_ctrc = :atual OR f.codigo_empresa = :empresa)
 ORDER BY CASE WHEN f.id_frete_ctrc = :atual THEN 0 ELSE 1 END, f.id_frete_ctrc
 LIMIT 1)";

// The bill's notes by their numbers, among the notes of the bill's company, that the manifest does
// not hold yet: pressing the button again adds nothing twice.
const char* const kSqlAdicionaNotas = R"(
INSERT INTO tulva_pec.item_manifesto_carga (id_item_manifesto_carga, sequencial_nota_saida, valor_nota, id_manifesto_carga)
SELECT nextval('tulva_pec.sq_item_manifesto_carga'), n.sequencial_nota_saida, n.valor_total_nota, CAST(:manifesto AS numeric)
  FROM (SELECT ns.sequencial_nota_saida, ns.valor_total_nota
          FROM tulva_mat.nota_saida ns
         WHERE ns.codigo_empresa = :empresa
           AND ns.nota_saida IN (SELECT CAST(trim(x) AS numeric) FROM unnest(string_to_array(:notas, ',')) x
                                  WHERE trim(x) ~ '^[0-9]+$')
           AND NOT EXISTS (SELECT 1 FROM tulva_pec.item_manifesto_carga i
                            WHERE i.id_manifesto_carga = :manifesto AND i.sequencial_nota_saida = ns.sequencial_nota_saida)
         ORDER BY ns.nota_saida, ns.sequencial_nota_saida) n)";

// The freight bills of every company, newest first.
const char* const kSqlPesquisaFretes = R"(
SELECT f.id_frete_ctrc AS "Chave", f.numero_ctrc AS "Número", f.data_emissao AS "Data Emissão", rem.nome AS "Remetente",
       des.nome AS "Destinatário", f.peso_frete AS "Peso Frete", f.valor_total AS "Valor Total",
       CASE WHEN f.quempaga = 0 THEN 'Pago' ELSE 'A Pagar' END AS "Situção"
  FROM tulva_pec.frete_ctrc f
  LEFT JOIN tulva_ven.entidade rem ON rem.id_entidade = f.id_entidade_remetente
  LEFT JOIN tulva_ven.entidade des ON des.id_entidade = f.id_entidade_destinatario
 ORDER BY f.data_emissao DESC, f.numero_ctrc DESC)";

// The lookup's search: "Finalizado" on "Número".
constexpr int kOperadorFinalizado = 3;
// Counted from 1 in the select list of kSqlPesquisaFretes, where "Chave" is 1 and "Número" is 2. A
// column added before "Número" there moves this value as well.
constexpr int kColunaNumero = 2;

} // namespace

// The fields are bound to the list's own DS_MainTable, so typing here changes the list's current
// row and no copy of it. The list must therefore exist, with its MainTable set, before the editor
// is built, and must outlive it, since lista_ is a plain pointer used by most methods.
TF_ManifestoCargaDetalhe::TF_ManifestoCargaDetalhe(TF_ManifestoCarga* lista) : TF_DetailGrid2(lista), lista_(lista)
{
    using platform::Arrange, platform::at, platform::grow;
    setObjectName(u"F_ManifestoCargaDetalhe"_s);
    setWindowTitle(u"Manifesto Carga Detalhe"_s);
    platform::FormBuilder ui(this, lista->MainTable->database());
    platform::DataSource* fonte = lista->DS_MainTable;
    const auto campo = [fonte](const char* c) { return platform::Bound{fonte, QString::fromLatin1(c)}; };

    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area cab = corpo.panel(u"pnlManifesto"_s, Arrange::Grid);
    edtNumeroManifesto = cab.edit(u"edtNumeroManifesto"_s, campo("NUMERO_MANIFESTO"), u"Número Manifesto"_s, at(0, 1));
    edtNumeroManifesto->setMaximumWidth(110);
    edtDataEmissao = cab.dateEdit(u"edtDataEmissao"_s, campo("DATA_EMISSAO"), u"Data Emissão"_s, at(0, 3));
    edtFrete = cab.edit(u"edtFrete"_s, campo("NUMERO_CTRC"), u"Frete CTRC"_s, at(1, 1));
    edtFrete->setMaximumWidth(110);
    btnFrete = cab.button(u"btnFrete"_s, u"..."_s, at(1, 2));
    btnFrete->setFixedWidth(26);
    // Without focus of its own the button leaves the cursor where it was: a click on it does not
    // take the focus out of "Frete CTRC" and so does not raise that field's exit before the lookup
    // opens.
    btnFrete->setFocusPolicy(Qt::NoFocus);
    btnNotas = cab.button(u"btnNotas"_s, u"Notas"_s, at(1, 3), u"Adiciona as notas fiscais do frete (F8)"_s);
    edtObservacao = cab.edit(u"edtObservacao"_s, campo("OBSERVACAO"), u"Observação"_s, at(2, 1, 1, 4));
    edtObservacao->setMaxLength(200);
    cab.stretchColumn(4);

    Q_Itens = ui.query(u"Q_Itens"_s, QString::fromUtf8(kSqlItens));
    Q_Itens->setCachedUpdates(true);
    UPD_Itens = new platform::UpdateSql(this);
    UPD_Itens->setObjectName(u"UPD_Itens"_s);
    UPD_Itens->insertSql = QString::fromUtf8(kSqlInsereItem);
    UPD_Itens->modifySql = QString::fromUtf8(kSqlAlteraItem);
    UPD_Itens->deleteSql = QString::fromUtf8(kSqlExcluiItem);
    Q_Itens->setUpdateObject(UPD_Itens);
    DS_Itens = ui.source(u"DS_Itens"_s, Q_Itens);
    // Set as a hook because AbreItens closes and reopens the query, and the format has to be on
    // the field after each opening. The test for a missing field lets the query open even if its
    // column list changes.
    Q_Itens->afterOpen = [](platform::Dataset& d) {
        if (auto* f = d.findField(u"VALOR_NOTA"_s)) f->displayFormat = u"#,0.00"_s;
    };
    platform::Area itens = corpo.group(u"gbItens"_s, u"Notas Fiscais"_s, Arrange::Column, grow());
    platform::Area itensBotoes = itens.panel(u"pnlBotoesItens"_s, Arrange::Row);
    btnExcluiItem = itensBotoes.button(u"btnExcluiItem"_s, u"&Exclui"_s, {}, u"Exclui Registro"_s);
    itensBotoes.stretch();
    grdItens = itens.grid(u"grdItens"_s, DS_Itens, {
        {u"NOTA_SAIDA"_s, u"Nota Fiscal"_s, 90},
        {u"VALOR_NOTA"_s, u"Valor Total"_s, 100},
        {u"RAZAO_SOCIAL"_s, u"Cliente"_s, 320},
    }, grow());
    // Items are not typed in the grid: they come in through NotasClick and go out through
    // ExcluiItemClick.
    grdItens->setReadOnly(true);

    edtFrete->onExit = [this](QWidget&) { FreteExit(); };
    // The filter sees the keys of these two controls before they do, which is how F3 and the
    // capitals are handled in eventFilter.
    edtFrete->installEventFilter(this);
    edtObservacao->installEventFilter(this);
    ui.on(btnFrete, [this] { PesquisaFrete(); });
    ui.on(btnNotas, [this] { NotasClick(); });
    ui.item(nullptr, u"Notas1"_s, u"Adiciona Notas"_s, Qt::Key_F8, btnNotas);
    ui.on(btnExcluiItem, [this] { ExcluiItemClick(); });
    FirstTabField = edtNumeroManifesto;
    resize(760, 480);
}

TF_ManifestoCargaDetalhe::~TF_ManifestoCargaDetalhe() { Q_Itens->afterOpen = nullptr; }

platform::Connection& TF_ManifestoCargaDetalhe::banco() const { return lista_->MainTable->database()->connection(); }

// A missing table or field gives an invalid QVariant, the same as an empty value to the callers,
// which test with platform::isNull or convert to text.
QVariant TF_ManifestoCargaDetalhe::valor(const char* campo) const
{
    const platform::Field* f = MainTable ? MainTable->findField(QString::fromLatin1(campo)) : nullptr;
    return f ? f->value() : QVariant();
}

bool TF_ManifestoCargaDetalhe::editando() const
{
    return MainTable
        && MainTable->editing();
}

// Does nothing unless the manifest is being inserted or edited, so callers may use it without
// asking for the state first. Unlike valor, it expects the field to exist.
void TF_ManifestoCargaDetalhe::define(const char* campo, const QVariant& v)
{
    if (!editando()) return;
    MainTable->field(QString::fromLatin1(campo)).setValue(v);
}

// The key is drawn while the record is still unsaved, so that the items can be bound to it at
// once. The number is a proposal from the highest one in use: with 41 as the highest, the field
// shows 42. An existing manifest skips this block and keeps its key, bill and number.
void TF_ManifestoCargaDetalhe::FormShow()
{
    if (MainTable && MainTable->state() == platform::DatasetState::Insert) {
        define("ID_MANIFESTO_CARGA", frame::ProximoSequencial(banco(), u"TULVA_PEC.SQ_MANIFESTO_CARGA"_s));
        if (lista_->Frete) {
            define("ID_FRETE_CTRC", lista_->IdFreteRegistro);
            define("NUMERO_CTRC", lista_->NumeroFreteRegistro);
        }
        // Over every company's manifests; the first ever gets none.
        define("NUMERO_MANIFESTO",
               banco().scalar(u"SELECT max(coalesce(m.numero_manifesto, 0)) + 1 FROM tulva_pec.manifesto_carga m"_s));
    }
    // Comes after the key is set, because the items are bound to it; a new manifest opens with an
    // empty list.
    AbreItens();
    // Also fills the date of an existing manifest that has none, provided it is open in edit;
    // otherwise define leaves it as it is.
    if (platform::isNull(valor("DATA_EMISSAO"))) define("DATA_EMISSAO", QDate::currentDate());
}

// The query is closed first so that it runs again with the key now bound. Rows written straight to
// the table, as NotasClick does, show up only through this new reading.
void TF_ManifestoCargaDetalhe::AbreItens()
{
    Q_Itens->close();
    Q_Itens->bind(u"ID_MANIFESTO_CARGA"_s, valor("ID_MANIFESTO_CARGA"));
    Q_Itens->open();
}

// An empty or non-numeric field gives an empty result without asking the database. Example: the
// manifest of company 1 holds bill 7 of company 2, number 500, and company 1 has its own 500 as
// bill 9. Both rows match and the ordering puts 7 first. With 501 typed, bill 7 no longer matches
// and company 1 alone is searched.
TF_ManifestoCargaDetalhe::FreteManifesto TF_ManifestoCargaDetalhe::LocalizaFrete()
{
    FreteManifesto f;
    bool numero = false;
    const double n = valor("NUMERO_CTRC").toString().trimmed().toDouble(&numero);
    if (!numero) return f;
    // A manifest that has no company yet is searched under the one chosen in the list.
    const QVariant empresa = platform::isNull(valor("CODIGO_EMPRESA")) ? QVariant(lista_->Empresa()) : valor("CODIGO_EMPRESA");
    const platform::Result r = banco().exec(QString::fromUtf8(kSqlFrete),
                                            {{u"numero"_s, n}, {u"atual"_s, valor("ID_FRETE_CTRC")}, {u"empresa"_s, empresa}});
    if (r.rowCount() == 0) return f;
    f.id = r.value(0, 0);
    f.empresa = r.value(0, 1);
    // A null note list becomes empty text, which NotasClick takes as a bill without notes.
    f.notas = r.value(0, 2).toString().trimmed();
    return f;
}

void TF_ManifestoCargaDetalhe::FreteExit()
{
    if (!editando()) return;
    const FreteManifesto f = LocalizaFrete();
    // A number that matches no bill stores 0, so the bill held before does not stay attached to a
    // number that is not its own.
    define("ID_FRETE_CTRC", platform::isNull(f.id) ? QVariant(0) : f.id);
}

// The dialog hands the chosen key back through id; when it stays null, nothing was chosen and the
// manifest is left untouched.
void TF_ManifestoCargaDetalhe::PesquisaFrete()
{
    if (!editando()) return;
    edtFrete->setFocus(Qt::OtherFocusReason);
    frame::TF_PesquisaGlobal2 dialogo(this);
    QVariant id;
    dialogo.Open(QString::fromUtf8(kSqlPesquisaFretes), 1, id, frame::pgWordSearch, kOperadorFinalizado, kColunaNumero);
    if (platform::isNull(id)) return;
    // The bill chosen is the manifest's, and its number is typed into the field.
    define("ID_FRETE_CTRC", id);
    define("NUMERO_CTRC", banco().scalar(u"SELECT f.numero_ctrc FROM tulva_pec.frete_ctrc f WHERE f.id_frete_ctrc = :id"_s,
                                         {{u"id"_s, id}}));
    // Works because the key was set first: LocalizaFrete prefers the current bill, so one of
    // another company is found again instead of being replaced by a bill of the same number in the
    // manifest's company.
    FreteExit();
}

void TF_ManifestoCargaDetalhe::NotasClick()
{
    if (SomenteLeitura() || !MainTable) return;
    ExecutaOnExit();
    // The manifest is stored first, so that its items have it; it stays in edit.
    Grava();
    Altera();
    // Searched again after the save, so that the notes and their company come from the number the
    // record holds now, not from an earlier exit of the field.
    const FreteManifesto f = LocalizaFrete();
    define("ID_FRETE_CTRC", platform::isNull(f.id) ? QVariant(0) : f.id);
    if (f.notas.isEmpty()) {
        platform::Messages::informacao(u"Nenhuma Nota Fiscal Encontrada para o Frete Informado!"_s);
        return;
    }
    // A manifest in any other situation gets no notes; its items are just read again.
    if (valor("SITUACAO").toString() == u"G")
        banco().execute(QString::fromUtf8(kSqlAdicionaNotas),
                        {{u"manifesto"_s, valor("ID_MANIFESTO_CARGA")}, {u"empresa"_s, f.empresa}, {u"notas"_s, f.notas}});
    // The insert went straight to the database, past Q_Itens, so the grid needs a new reading to
    // show the notes.
    AbreItens();
}

void TF_ManifestoCargaDetalhe::ExcluiItemClick()
{
    if (SomenteLeitura() || !Q_Itens->active() || Q_Itens->isEmpty()) return;
    // The base's delete works on the table it is given as its own: the manifest is given back.
    QPointer<platform::Query> manifesto = MainTable;
    try {
        ExcluiRegistro(*Q_Itens);
    } catch (...) {
        // Put back on failure too: otherwise valor and define would go on reading and writing the
        // items' query as if it were the manifest.
        MainTable = manifesto;
        throw;
    }
    MainTable = manifesto;
}

// Returning true ends the key here; what is not handled goes to the base's filter.
bool TF_ManifestoCargaDetalhe::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (watched == edtFrete && tecla->key() == Qt::Key_F3 && tecla->modifiers() == Qt::NoModifier) {
            PesquisaFrete();
            return true;
        }
        // Plain letters typed into the observation show as capitals; accented ones as typed.
        const QString texto = tecla->text();
        // Acts on a single character from a to z: "b" is sent again as "B", while "ç", digits and
        // control characters pass unchanged. The resent key runs through this filter once more,
        // but a capital is outside the range, so it goes on to the control and does not loop.
        if (watched == edtObservacao && texto.size() == 1 && texto[0] >= u'a' && texto[0] <= u'z' && !edtObservacao->isReadOnly()) {
            // Typed again as the capital, so that the control takes it as the user's edit.
            QKeyEvent maiuscula(QEvent::KeyPress, tecla->key(), tecla->modifiers(), texto.toUpper(), tecla->isAutoRepeat(),
                                tecla->count());
            // sendEvent delivers before it returns, so the event may live on the stack.
            QCoreApplication::sendEvent(edtObservacao, &maiuscula);
            return true;
        }
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

} // namespace tulva::integrations::freight

// "Frete CTRC - Notas Fiscais Transportadas": one note a freight bill carries.
#include "integrations/freight/TF_Frete_CTRC_Nota.h"

#include "integrations/freight/RegrasFrete.h"
#include "integrations/freight/TF_Fretes_CTRC.h"
#include "integrations/freight/TF_Fretes_CTRC_Detalhe.h"

#include "frame/Rotinas.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QLabel>
#include <QPushButton>

namespace tulva::integrations::freight {

using namespace Qt::StringLiterals;

namespace {

// The company's own notes that can be carried: authorised, or issued in contingency.
const char* const kSqlNotasProprias = R"(
    SELECT nf.numero_documento AS "Nota Saida", nf.serie AS "Série", nf.data_emissao AS "Data Emissão",
           nf.chave_acesso AS "Chave de Acesso", ns.sequencial_nota_saida AS "Sequencial"
      FROM tulva_nfe.nota_fiscal nf
      JOIN tulva_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal
     WHERE (nf.situacao = 'A' OR nf.forma_emissao = 2) AND nf.codigo_empresa = :EMPRESA)";

// The fields a change of model empties.
const char* const kCamposNota[] = {"DATA_EMISSAO", "CODIGO_NATUREZA_OPERACAO", "NUMERO_DOCUMENTO", "CHAVE_ACESSO_NFE", "SERIE",
                                   "BASE_CALCULO_ICMS", "VALOR_ICMS", "BASE_CALCULO_ICMS_ST", "VALOR_ICMS_ST", "VALOR_PRODUTOS",
                                   "VALOR_TOTAL_NF"};

bool editando(const platform::Dataset& d)
{
    return d.editing();
}

} // namespace

// Binds the window to the editor's own note query and data source, so what is typed here goes
// straight into the editor's current note. The handlers set on that query capture this window,
// which is why the destructor takes them off again.
TF_Frete_CTRC_Nota::TF_Frete_CTRC_Nota(TF_Fretes_CTRC_Detalhe* editor) : TF_DetailGrid2(editor), editor_(editor)
{
    using platform::Arrange, platform::at;
    setObjectName(u"F_Frete_CTRC_Nota"_s);
    setWindowTitle(u"Frete CTRC - Notas Fiscais Transportadas"_s);
    platform::FormBuilder ui(this, editor->Q_Notas->database());
    platform::DataSource* fonte = editor->DS_Notas;
    const auto campo = [fonte](const char* c) { return platform::Bound{fonte, QString::fromLatin1(c)}; };
    // Returns the edit it was given, so each numEdit call can be formatted and assigned to its
    // member in one expression.
    const auto valor = [](platform::TNumEdit* n) {
        n->Decimals = 2;
        n->ShowSeparator = true;
        n->setAlignment(Qt::AlignRight);
        return n;
    };

    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    rgModelo = corpo.radioGroup(u"rgModelo"_s, campo("MODELO_NF"), u"  Espécie  "_s, {});
    // The second list holds the values stored in MODELO_NF. AplicaPaineis and Q_NotasBeforePost
    // compare with the literal "1A", so a changed value here must be changed there too.
    rgModelo->setItems({u"NFe"_s, u"NF Modelo 1A"_s}, {u"55"_s, u"1A"_s});
    platform::Area nfe = corpo.group(u"pnlNFe"_s, u"NFe"_s, Arrange::Column);
    pnlNFe = nfe.widget();
    cbNotaPropria = nfe.checkBox(u"cbNotaPropria"_s, campo("NOTA_FISCAL_PROPRIA"), u"Nota Fiscal Própria"_s);
    cbNotaPropria->valueChecked = 1;
    cbNotaPropria->valueUnchecked = 0;
    // Comes after the two values are set, so that the box shows the field by the 1/0 mapping.
    cbNotaPropria->reload();
    platform::Area propria = nfe.panel(u"pnlPropria"_s, Arrange::Row);
    pnlPropria = propria.widget();
    // Shares NUMERO_DOCUMENTO with edtDocumento. The two never show together, because
    // AplicaPaineis hides one of their panels for either model.
    edtNotaSaida = propria.edit(u"edtNotaSaida"_s, campo("NUMERO_DOCUMENTO"), u"Nota Saída"_s);
    edtNotaSaida->setMaximumWidth(100);
    btnNotaSaida = propria.button(u"btnNotaSaida"_s, u"..."_s);
    btnNotaSaida->setFixedWidth(26);
    lblChaveAcesso = propria.label(u"lblChaveAcesso"_s, {});
    lblChaveAcesso->setMinimumWidth(330);
    propria.stretch();
    platform::Area terceiros = nfe.panel(u"pnlTerceiros"_s, Arrange::Row);
    pnlTerceiros = terceiros.widget();
    // The key typed for another party's note goes to CHAVE_ACESSO_NFE, while the key looked up for
    // an own note goes to CHAVE_ACESSO.
    edtChaveAcessoNFe = terceiros.edit(u"edtChaveAcessoNFe"_s, campo("CHAVE_ACESSO_NFE"), u"Chave Acesso NFe"_s, platform::grow());
    edtChaveAcessoNFe->setMinimumWidth(340);
    platform::Area papel = corpo.group(u"pnlModelo1A"_s, u"NF Modelo 1A"_s, Arrange::Grid);
    pnlModelo1A = papel.widget();
    edtDataEmissao = papel.dateEdit(u"edtDataEmissao"_s, campo("DATA_EMISSAO"), u"Data Emissão"_s, at(0, 1));
    edtCFOP = papel.edit(u"edtCFOP"_s, campo("CODIGO_NATUREZA_OPERACAO"), u"CFOP"_s, at(0, 3));
    edtSerie = papel.edit(u"edtSerie"_s, campo("SERIE"), u"Série"_s, at(1, 1));
    edtDocumento = papel.edit(u"edtDocumento"_s, campo("NUMERO_DOCUMENTO"), u"Documento"_s, at(1, 3));
    edtBaseIcms = valor(papel.numEdit(u"edtBaseIcms"_s, campo("BASE_CALCULO_ICMS"), u"BC Cálculo ICMS"_s, at(2, 1)));
    edtIcms = valor(papel.numEdit(u"edtIcms"_s, campo("VALOR_ICMS"), u"ICMS"_s, at(2, 3)));
    edtBaseIcmsSt = valor(papel.numEdit(u"edtBaseIcmsSt"_s, campo("BASE_CALCULO_ICMS_ST"), u"BC Cálculo ICMS ST"_s, at(3, 1)));
    edtIcmsSt = valor(papel.numEdit(u"edtIcmsSt"_s, campo("VALOR_ICMS_ST"), u"ICMS ST"_s, at(3, 3)));
    edtTotalProdutos = valor(papel.numEdit(u"edtTotalProdutos"_s, campo("VALOR_PRODUTOS"), u"Total Produtos"_s, at(4, 1)));
    edtTotalNF = valor(papel.numEdit(u"edtTotalNF"_s, campo("VALOR_TOTAL_NF"), u"Total NF"_s, at(4, 3)));
    corpo.stretch();

    platform::Query& notas = *editor->Q_Notas;
    // A new note starts as the company's own NFe, with its key drawn from the sequence at once
    // instead of at the post.
    notas.onNewRecord = [this](platform::Dataset& d) {
        d.field(u"MODELO_NF"_s).setValue(u"55"_s);
        d.field(u"NOTA_FISCAL_PROPRIA"_s).setValue(1);
        d.field(u"ID_FRETE_CTRC_NOTA"_s)
            .setValue(frame::ProximoSequencial(editor_->Q_Notas->database()->connection(), u"TULVA_PEC.SQ_FRETE_CTRC_NOTA"_s));
        // Ties the note to the editor's current bill; the model check before the post finds the
        // bill's other notes by this id.
        d.field(u"ID_FRETE_CTRC"_s).setValue(editor_->MainTable->field(u"ID_FRETE_CTRC"_s).value());
    };
    notas.beforePost = [this](platform::Dataset&) { Q_NotasBeforePost(); };
    ui.on(btnNotaSaida, [this] { btnNotaSaidaClick(); });
    edtNotaSaida->onExit = [this](QWidget&) { NotaSaidaExit(); };
    FirstTabField = rgModelo;
    resize(620, 420);
}

// The query belongs to the editor and can be used after this window is gone, so a handler left on
// it would call into a destroyed object. The editor must still be alive here.
TF_Frete_CTRC_Nota::~TF_Frete_CTRC_Nota()
{
    platform::Query& notas = *editor_->Q_Notas;
    notas.onNewRecord = nullptr;
    notas.beforePost = nullptr;
    // Uses findField and tests the result, so a query without these fields is passed over.
    for (const char* c : {"MODELO_NF", "NOTA_FISCAL_PROPRIA"})
        if (platform::Field* f = notas.findField(QString::fromLatin1(c))) f->onChange = nullptr;
}

void TF_Frete_CTRC_Nota::FormShow()
{
    lblChaveAcesso->clear();
    // The panels follow the model and the own-note box as they change; a change of model empties
    // the note's fields.
    modeloMostrado_ = MainTable->field(u"MODELO_NF"_s).asString();
    // The model last shown is remembered before this handler is set, so only a real change empties
    // the note: going from "55" to "1A" clears it, while "1A" written over "1A" keeps what was
    // typed.
    MainTable->field(u"MODELO_NF"_s).onChange = [this](platform::Field& f) {
        if (f.asString() != modeloMostrado_) {
            modeloMostrado_ = f.asString();
            LimparCampos();
        }
        AplicaPaineis();
    };
    MainTable->field(u"NOTA_FISCAL_PROPRIA"_s).onChange = [this](platform::Field&) { AplicaPaineis(); };
    // The handlers react only to changes, so the panels for the note as it opens are set here.
    AplicaPaineis();
    if (MainTable && !MainTable->isEmpty() && MainTable->field(u"NOTA_FISCAL_PROPRIA"_s).asInteger() == 1)
        lblChaveAcesso->setText(MainTable->field(u"CHAVE_ACESSO"_s).asString());
}

// Shows one entry panel at a time: model 55 with the own-note flag 1 gives pnlPropria, 55 with 0
// gives pnlTerceiros, and "1A" gives pnlModelo1A whatever the flag. An empty model counts as NFe.
void TF_Frete_CTRC_Nota::AplicaPaineis()
{
    if (!MainTable || !MainTable->active()) return;
    const bool nfe = MainTable->field(u"MODELO_NF"_s).asString() != u"1A";
    const bool propria = MainTable->field(u"NOTA_FISCAL_PROPRIA"_s).asInteger() == 1;
    pnlNFe->setVisible(nfe);
    pnlModelo1A->setVisible(!nfe);
    pnlPropria->setVisible(nfe && propria);
    pnlTerceiros->setVisible(nfe && !propria);
}

void TF_Frete_CTRC_Nota::LimparCampos()
{
    // Outside insert or edit the note is only being displayed, so its values stay as they are.
    if (!MainTable || !editando(*MainTable)) return;
    for (const char* c : kCamposNota) MainTable->field(QString::fromLatin1(c)).clear();
    lblChaveAcesso->clear();
}

void TF_Frete_CTRC_Nota::btnNotaSaidaClick()
{
    if (!MainTable || !editando(*MainTable)) return;
    edtNotaSaida->setFocus(Qt::OtherFocusReason);
    frame::TF_PesquisaGlobal2 dialogo(this);
    QVariant escolhida;
    // The choice is used below as sequencial_nota_saida, the fifth column of kSqlNotasProprias;
    // changing the column order there means checking the 5 here.
    dialogo.Open(QString::fromUtf8(kSqlNotasProprias), {{u"EMPRESA"_s, editor_->Registro()->Empresa()}}, 5, escolhida,
                 frame::pgWordSearch, 1, 2);
    // With nothing chosen the note keeps its number and key.
    if (platform::isNull(escolhida)) return;
    platform::Connection& banco = MainTable->database()->connection();
    MainTable->field(u"SEQUENCIAL_NOTA_SAIDA"_s).setValue(escolhida);
    MainTable->field(u"NUMERO_DOCUMENTO"_s)
        .setValue(frame::BuscaValor(banco, u"tulva_mat.nota_saida"_s, u"nota_saida"_s, u"sequencial_nota_saida"_s, escolhida));
    // Called directly so that the key follows the number just written, without waiting for the
    // user to leave the edit.
    NotaSaidaExit();
}

void TF_Frete_CTRC_Nota::NotaSaidaExit()
{
    if (!MainTable || !MainTable->active()) return;
    const QVariant numero = MainTable->field(u"NUMERO_DOCUMENTO"_s).value();
    if (platform::isNull(numero)) {
        lblChaveAcesso->clear();
        return;
    }
    // The key of the bill company's note of that number (and series, when the note has one), not
    // the first note of the number in any company.
    const QString serie = MainTable->field(u"SERIE"_s).asString().trimmed();
    // An empty or blank series goes as Null, which switches the series condition off; the lowest
    // id_nota_fiscal then decides between several series of the same number. With series "1" only
    // that series matches.
    const QString chave = MainTable->database()->connection().scalar(
        u"SELECT nf.chave_acesso FROM tulva_nfe.nota_fiscal nf "
        " WHERE nf.numero_documento = :numero AND nf.codigo_empresa = :empresa "
        "   AND (CAST(:serie AS varchar) IS NULL OR nf.serie = CAST(:serie AS varchar)) "
        " ORDER BY nf.id_nota_fiscal LIMIT 1"_s,
        {{u"numero"_s, qint64(numero.toDouble())}, {u"empresa"_s, editor_->Registro()->Empresa()},
         {u"serie"_s, serie.isEmpty() ? QVariant() : QVariant(serie)}}).toString();
    lblChaveAcesso->setText(chave);
    // The label is refreshed in any state, but the field is written only in insert or edit. When
    // no note matches, the key is stored as Null, not as an empty text.
    if (editando(*MainTable)) MainTable->field(u"CHAVE_ACESSO"_s).setValue(chave.isEmpty() ? QVariant() : QVariant(chave));
}

void TF_Frete_CTRC_Nota::Q_NotasBeforePost()
{
    platform::Query& notas = *editor_->Q_Notas;
    const QString modelo = notas.field(u"MODELO_NF"_s).asString();
    // A paper note is never kept as the company's own, whatever the hidden box still holds.
    if (modelo == u"1A") notas.field(u"NOTA_FISCAL_PROPRIA"_s).setValue(0);
    // Ordered by the note's id so that row 0 is the bill's first stored note, whose model the
    // others must share.
    const platform::Result gravadas = notas.database()->connection().exec(
        u"SELECT n.modelo_nf, CASE n.modelo_nf WHEN '55' THEN 'NFe' ELSE 'NF Modelo 1A' END AS modelo_descricao "
        "  FROM tulva_pec.frete_ctrc_nota n WHERE n.id_frete_ctrc = :id ORDER BY n.id_frete_ctrc_nota"_s,
        {{u"id"_s, notas.field(u"ID_FRETE_CTRC"_s).value()}});
    // The first note of a bill may have either model and sets it for the rest.
    if (gravadas.rowCount() == 0) return;
    if (const std::optional<QString> recusa = RecusaModeloNota(modelo, gravadas.value(0, 0).toString(), gravadas.value(0, 1).toString())) {
        platform::Messages::erro(*recusa);
        // Stops the post after the message: with a 55 stored, a "1A" note is not written and stays
        // open for correction.
        platform::abortSilently();
    }
}

} // namespace tulva::integrations::freight

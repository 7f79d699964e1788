// "Tributação Nota Avulsa": the tax-line window of the manual note's header.
#include "manual_notes/TF_Nota_Avulsa_Detalhe_Tributacao.h"

#include "manual_notes/RegrasTitulosTributacao.h"
#include "manual_notes/TF_Nota_Avulsa_Detalhe.h"

#include "frame/Controles.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_PesquisaGlobal.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace tulva::manual_notes {

// Builds the form for one tax line and binds its controls to the header's DS_Tributacao, so typing
// goes into the current row of Q_Tributacao. Leaving the nature, tax type or rate control, or
// clicking a treatment, runs a handler that reads that row and writes derived values back into it.
// Both lookups store the picked code and then call the same exit that typing would trigger. The
// tax type and treatment paths end in HabilitaDesabilita, which decides what can be typed. The
// handlers write to the row only while it is in Edit or Insert.
QPointer<TF_Nota_Avulsa_Detalhe_Tributacao> F_Nota_Avulsa_Detalhe_Tributacao;

namespace {

// The treatments in the order of the window's group.
constexpr int kTratamentos[] = {kTributado, kIsentas, kOutras, kSubstituicao};

// The outgoing natures of the kind the note's state takes, names in upper case.
const char* const kSqlNaturezas = R"(
SELECT upper(n.nome) AS "Nome", n.codigo_natureza_operacao AS "Código"
  FROM tulva_mat.natureza_operacao n
 WHERE n.operacao = 'S' AND n.tipo_natureza = :tipo
 ORDER BY upper(n.nome))";
// The outgoing taxes of the company's country that a line may name by hand.
const char* const kSqlTiposImposto = R"(
SELECT ti.codigo_tipo_imposto AS "Código", ti.descricao AS "Nome"
  FROM tulva_fis.empresa e
  JOIN tulva_fis.pais p ON p.id_pais = e.id_pais
  JOIN tulva_fis.pais_tipo_imposto pt ON pt.id_pais = p.id_pais
  JOIN tulva_fis.tipo_imposto ti ON ti.codigo_tipo_imposto = pt.codigo_tipo_imposto
 WHERE e.codigo_empresa = :empresa AND ti.saida = 1 AND ti.codigo_tipo_imposto NOT IN (1, 2, 3, 4, 11)
 ORDER BY ti.codigo_tipo_imposto)";

platform::Connection& banco() { return frame::DataModule_Library->Data_Base.connection(); }

} // namespace

// The header is both the parent and the source of the row, kept as a plain pointer. Its
// DS_Tributacao has to exist before this runs, because the pointer is copied into the bindings
// here.
TF_Nota_Avulsa_Detalhe_Tributacao::TF_Nota_Avulsa_Detalhe_Tributacao(TF_Nota_Avulsa_Detalhe* cabecalho)
    : TF_DetailGrid2(cabecalho), cabecalho_(cabecalho)
{
    using platform::Arrange, platform::at;
    setObjectName(u"F_Nota_Avulsa_Detalhe_Tributacao"_s);
    setWindowTitle(u"Tributação Nota Avulsa"_s);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    platform::DataSource* fonte = cabecalho->DS_Tributacao;
    const auto campo = [fonte](const char* c) { return platform::Bound{fonte, QString::fromLatin1(c)}; };
    // Disables a control that only shows a derived value and hands it back, so it can be created
    // and assigned in one expression. The exits fill the columns behind these controls.
    const auto mostra = [](platform::DBEdit* e) {
        frame::HabilitaCampo(e, false);
        return e;
    };
    const auto botao = [](platform::Area& a, const char* nome, platform::Place lugar) {
        return a.lookupButton(QString::fromLatin1(nome), lugar);
    };

    platform::Area a = ui.area(Corpo, Arrange::GridCaptionsAbove);
    edtNaturezaOperacao = a.edit(u"edtNaturezaOperacao"_s, campo("CODIGO_NATUREZA_OPERACAO"), u"Natureza Operação"_s, at(1, 0));
    b_natureza = botao(a, "b_natureza", at(1, 1));
    edtNomeNatureza = mostra(a.edit(u"edtNomeNatureza"_s, campo("NOME_NATUREZA_OPERACAO"), {}, at(1, 2, 1, 3)));
    edtTipoImposto = a.edit(u"edtTipoImposto"_s, campo("CODIGO_TIPO_IMPOSTO"), u"Tipo Imposto"_s, at(3, 0));
    b_tipo_imposto = botao(a, "b_tipo_imposto", at(3, 1));
    edtDescricaoTipoImposto = mostra(a.edit(u"edtDescricaoTipoImposto"_s, campo("DESCRICAO_TIPO_IMPOSTO"), {}, at(3, 2, 1, 3)));
    rgTipoTributacao = a.radioGroup(u"rgTipoTributacao"_s, campo("CODIGO_TIPO_TRIBUTACAO"), u"Tipo Tributação"_s, {}, at(5, 0, 1, 5));
    // Captions and stored values are parallel lists, and their order must also match kTratamentos,
    // which tratamentoEscolhido indexes by button position. The third button, "Outras", has index
    // 2, stores 3 and maps to kOutras. The fourth stores 5, so the stored value cannot be had by
    // adding one to the index.
    rgTipoTributacao->setItems({u"Tributado"_s, u"Isentas"_s, u"Outras"_s, u"Substituição Tributária"_s},
                               {u"1"_s, u"2"_s, u"3"_s, u"5"_s});
    lblBaseCalculo = a.label(u"lblBaseCalculo"_s, u"Base Cálculo"_s, at(6, 0));
    edtBaseCalculo = a.edit(u"edtBaseCalculo"_s, campo("BASE_CALCULO"), {}, at(7, 0));
    edtAliquota = a.edit(u"edtAliquota"_s, campo("ALIQUOTA"), u"Alíquota %"_s, at(7, 2));
    edtImpostoDebitado = a.edit(u"edtImpostoDebitado"_s, campo("IMPOSTO_DEBITADO"), u"Valor"_s, at(7, 3));
    edtAliquotaCorrespondente =
        a.edit(u"edtAliquotaCorrespondente"_s, campo("ALIQUOTA_ICMS_CORRESP"), u"Alíquota Correspondente %"_s, at(7, 4));
    memoObservacoes = a.memo(u"memoObservacoes"_s, campo("OBSERVACOES"), u"Observações"_s, at(9, 0, 1, 5));
    memoObservacoes->setMaximumHeight(80);
    a.stretchColumn(4);
    FirstTabField = edtNaturezaOperacao;

    edtNaturezaOperacao->onExit = [this](QWidget&) { edtNaturezaOperacaoExit(); };
    edtTipoImposto->onExit = [this](QWidget&) { edtTipoImpostoExit(); };
    edtAliquota->onExit = [this](QWidget&) { edtAliquotaExit(); };
    // A click on the group: the treatment's exit and what it allows, with the values it zeroes.
    rgTipoTributacao->onChange = [this](QWidget&) { HabilitaDesabilita(true); };
    ui.on(b_natureza, [this] { b_naturezaClick(); });
    ui.on(b_tipo_imposto, [this] { b_tipo_impostoClick(); });
    // Both code controls pass their key presses through eventFilter, which is what makes F3 open
    // their lookups.
    edtNaturezaOperacao->installEventFilter(this);
    edtTipoImposto->installEventFilter(this);
    resize(620, 360);
}

platform::Dataset& TF_Nota_Avulsa_Detalhe_Tributacao::linha() const { return *cabecalho_->Q_Tributacao; }

// False in Browse and in every state other than Edit and Insert. Handlers test it before they
// write, since the window can also show a row that is not being edited.
bool TF_Nota_Avulsa_Detalhe_Tributacao::editando() const
{
    const platform::DatasetState s = linha().state();
    return s == platform::DatasetState::Edit || s == platform::DatasetState::Insert;
}

int TF_Nota_Avulsa_Detalhe_Tributacao::tratamentoEscolhido() const
{
    // The group's choice (a click reaches its handler before the field holds it).
    const int i = rgTipoTributacao->itemIndex();
    // An index of -1, no button chosen, or one beyond the table falls through to the stored field.
    // Index 1 gives kIsentas.
    if (i >= 0 && i < int(std::size(kTratamentos))) return kTratamentos[i];
    return linha().field(u"CODIGO_TIPO_TRIBUTACAO"_s).asInteger();
}

void TF_Nota_Avulsa_Detalhe_Tributacao::FormShow()
{
    // With false, the method returns before any amount is zeroed, so showing a line leaves its
    // rate and tax alone.
    HabilitaDesabilita(false);
}

// Works in a fixed order: derive the state from treatment and tax type, store the treatment that
// results, set the controls, and only then touch the amounts.
void TF_Nota_Avulsa_Detalhe_Tributacao::HabilitaDesabilita(bool alteraValores)
{
    platform::Dataset& d = linha();
    if (!d.active()) return;
    const EstadoLinhaTributacao e = EstadoTributacao(tratamentoEscolhido(), d.field(u"CODIGO_TIPO_IMPOSTO"_s).asInteger());
    const bool edita = editando() && !SomenteLeitura();
    // The rules may answer with another treatment than the one chosen for this tax type. It is
    // written only when it differs, and only on an editable row.
    if (edita && e.tratamento != tratamentoEscolhido()) d.field(u"CODIGO_TIPO_TRIBUTACAO"_s).setValue(e.tratamento);
    const QList<QRadioButton*> opcoes = rgTipoTributacao->findChildren<QRadioButton*>();
    // The count is checked first because last() needs a non-empty list, and because the last
    // button stands for "Substituição Tributária" only when all four are there.
    if (opcoes.size() == int(std::size(kTratamentos))) opcoes.last()->setEnabled(e.substituicaoHabilitada);
    lblBaseCalculo->setText(e.legendaBase);
    // A control opens only when the treatment allows it and the row is being edited, so a
    // read-only window keeps all three closed.
    frame::HabilitaCampo(edtAliquota, e.aliquotaEditavel && edita);
    frame::HabilitaCampo(edtImpostoDebitado, e.valorEditavel && edita);
    frame::HabilitaCampo(edtAliquotaCorrespondente, e.correspondenteEditavel && edita);
    if (!edita || !alteraValores) return;
    // The zero has to be in the field before edtAliquotaExit runs, since that method reads the
    // rate from the row and not from the control.
    if (!e.aliquotaEditavel) {
        d.field(u"ALIQUOTA"_s).setValue(0);
        edtAliquotaExit();
    }
    // Comes after the recalculation above, so a tax that the treatment does not take ends at 0
    // whatever was computed from the rate.
    if (!e.valorEditavel) d.field(u"IMPOSTO_DEBITADO"_s).setValue(0);
    // Emptied to null, unlike the rate and the tax, which become 0.
    if (!e.correspondenteEditavel) d.field(u"ALIQUOTA_ICMS_CORRESP"_s).clear();
}

void TF_Nota_Avulsa_Detalhe_Tributacao::edtNaturezaOperacaoExit()
{
    platform::Dataset& d = linha();
    // A blank code is let through without a message, so the user can leave the control and fill it
    // later. The name already in the row is not touched.
    if (!editando() || edtNaturezaOperacao->text().trimmed().isEmpty()) return;
    const LeituraLinhaTributacao l = cabecalho_->LeLinhaTributacao(d);
    if (auto recusa = RecusaNaturezaTributacao(l.linha)) {
        platform::Messages::padrao(*recusa, QMessageBox::Critical);
        // Focus goes back before the abort, because nothing after the abort runs. The abort also
        // keeps the name of a refused nature from being written below.
        edtNaturezaOperacao->setFocus(Qt::OtherFocusReason);
        platform::abortSilently();
    }
    d.field(u"NOME_NATUREZA_OPERACAO"_s).setValue(l.nome.toString().toUpper());
}

void TF_Nota_Avulsa_Detalhe_Tributacao::edtTipoImpostoExit()
{
    platform::Dataset& d = linha();
    if (editando()) {
        const QVariant tipo = d.field(u"CODIGO_TIPO_IMPOSTO"_s).value();
        // An empty type, or one that may not be typed by hand, gives a null description without
        // querying the database.
        const QVariant descricao =
            tipo.isNull() || !TipoImpostoDigitavel(d.field(u"CODIGO_TIPO_IMPOSTO"_s).asInteger())
                ? QVariant()
                : banco().scalar(u"SELECT descricao FROM tulva_fis.tipo_imposto WHERE codigo_tipo_imposto = :tipo"_s, {{u"tipo"_s, tipo}});
        // Written even when null, so the description of the previous type does not stay beside a
        // new code.
        d.field(u"DESCRICAO_TIPO_IMPOSTO"_s).setValue(descricao);
    }
    // Runs outside editing too; then it only refreshes captions and enabled states, since the
    // method itself stops before changing amounts.
    HabilitaDesabilita(true);
}

void TF_Nota_Avulsa_Detalhe_Tributacao::edtAliquotaExit()
{
    platform::Dataset& d = linha();
    if (!editando()) return;
    // ImpostoDaAliquota may return no value, and then the tax already in the row is kept.
    if (auto imposto = ImpostoDaAliquota(d.field(u"ALIQUOTA"_s).asFloat(), d.field(u"BASE_CALCULO"_s).asFloat()))
        d.field(u"IMPOSTO_DEBITADO"_s).setValue(*imposto);
}

void TF_Nota_Avulsa_Detalhe_Tributacao::b_naturezaClick()
{
    if (edtNaturezaOperacao->isEnabled()) edtNaturezaOperacao->setFocus(Qt::OtherFocusReason);
    // The line is read for its two states, the company's and the note's, which together select the
    // kind of nature listed.
    const LeituraLinhaTributacao l = cabecalho_->LeLinhaTributacao(linha());
    QVariant resultado;
    frame::TF_PesquisaGlobal2 dialogo(this);
    dialogo.Open(QString::fromUtf8(kSqlNaturezas), {{u"tipo"_s, TipoNaturezaDoEstado(l.linha.ufEmpresa, l.linha.ufNota)}}, 2,
                 resultado, frame::pgWordSearch, 1, 1);
    // A cancelled search leaves the result null. The list can also be opened on a row that is not
    // being edited, but the choice is then dropped.
    if (resultado.isNull() || !resultado.isValid() || !editando()) return;
    linha().field(u"CODIGO_NATUREZA_OPERACAO"_s).setValue(resultado);
    // The exit takes the code from the row, so the field is set first. It also tests the control's
    // text, and so relies on the binding already showing the new code.
    edtNaturezaOperacaoExit();
}

void TF_Nota_Avulsa_Detalhe_Tributacao::b_tipo_impostoClick()
{
    if (edtTipoImposto->isEnabled()) edtTipoImposto->setFocus(Qt::OtherFocusReason);
    QVariant resultado;
    frame::TF_PesquisaGlobal dialogo(this);
    dialogo.Query->setSql(QString::fromUtf8(kSqlTiposImposto));
    // The company comes from the header's main record, and must be bound before the dialog opens
    // the query.
    dialogo.Query->bind(u"empresa"_s, cabecalho_->MainTable->field(u"CODIGO_EMPRESA"_s).value());
    dialogo.ResultField = 1;
    dialogo.Open(resultado);
    if (resultado.isNull() || !resultado.isValid() || !editando()) return;
    linha().field(u"CODIGO_TIPO_IMPOSTO"_s).setValue(resultado);
    edtTipoImpostoExit();
}

bool TF_Nota_Avulsa_Detalhe_Tributacao::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        // Only F3 without modifiers counts. Returning true consumes the key; every other key goes
        // on to the base class.
        if (tecla->key() == Qt::Key_F3 && tecla->modifiers() == Qt::NoModifier) {
            if (watched == edtNaturezaOperacao) {
                b_natureza->click();
                return true;
            }
            // With its button disabled, F3 on the tax type is not consumed and reaches the base
            // class.
            if (watched == edtTipoImposto && b_tipo_imposto->isEnabled()) {
                b_tipo_imposto->click();
                return true;
            }
        }
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

} // namespace tulva::manual_notes

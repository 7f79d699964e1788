// "Nota Entrada Tributação Detalhe ": a tax line typed into the entry note's summary.
#include "entry_notes/subforms/TF_Nota_Entrada_Detalhe_Tributacao_Novo.h"

#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/subforms/RegrasTributacaoSubJanela.h"

#include "frame/Controles.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Query.h"

#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::subforms {

namespace {

// A box the line cannot change: disabled in the grey of menus; one it can: enabled and white.
void Habilita(QWidget* w, bool habilita)
{
    frame::HabilitaCampo(w, habilita);
    w->setEnabled(habilita);
}

bool EmEdicao(const platform::Query& q)
{
    return q.editing();
}

} // namespace

TF_Nota_Entrada_Detalhe_Tributacao_Novo::TF_Nota_Entrada_Detalhe_Tributacao_Novo(TributacaoNotaEntrada& detalhe)
    : TF_DetailGrid2(detalhe.janelaDetalhe()), detalhe_(detalhe)
{
    using platform::Arrange, platform::at;
    setObjectName(u"F_Nota_Entrada_Detalhe_Tributacao_Novo"_s);
    setWindowTitle(u"Nota Entrada Tributação Detalhe "_s);
    platform::FormBuilder ui(this, detalhe.GradeTributacao().database());
    platform::DataSource* fonte = &detalhe.FonteGradeTributacao();
    const auto campo = [fonte](const char* c) { return platform::Bound{fonte, QString::fromLatin1(c)}; };
    platform::Area p = ui.area(Corpo, Arrange::GridCaptionsAbove);
    platform::Area painel = p.panel(u"PnlTributacao"_s, Arrange::GridCaptionsAbove, at(0, 0, 1, 4));
    PnlTributacao = painel.widget();
    DBEdit1 = painel.edit(u"DBEdit1"_s, campo("BASE_CALCULO"), u"Base Cálculo"_s, at(1, 0));
    rtipoimposto = painel.radioGroup(u"rtipoimposto"_s, campo("CODIGO_TIPO_IMPOSTO"), u"Tipo Imposto"_s, {}, at(1, 1));
    rtipoimposto->setItems({u"ICMS"_s, u"IPI"_s}, {u"1"_s, u"2"_s});
    cx = painel.radioGroup(u"cx"_s, campo("CODIGO_TIPO_TRIBUTACAO"), u"Tipo"_s, {}, at(1, 2, 3, 1));
    cx->setItems({u"Tributado"_s, u"Isentas"_s, u"Outras"_s, u"Diferença"_s, u"Substituição Tributária"_s},
                 {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s});
    DBEdit2 = painel.edit(u"DBEdit2"_s, campo("ALIQUOTA"), u"Alíquota %"_s, at(3, 0));
    DBEdit3 = painel.edit(u"DBEdit3"_s, campo("IMPOSTO_CREDITADO"), u"Valor Imposto"_s, at(3, 1));
    DBEdit4 = painel.edit(u"DBEdit4"_s, campo("ALIQUOTA_ICMS_CORRESP"), u"Alíquota Correspondente %"_s, at(5, 0));
    DBEdit5 = painel.edit(u"DBEdit5"_s, campo("OBSERVACOES"), u"Observações"_s, at(7, 0, 1, 3));
    setTabOrder(DBEdit1, rtipoimposto);
    setTabOrder(rtipoimposto, cx);
    setTabOrder(cx, DBEdit2);
    setTabOrder(DBEdit2, DBEdit3);
    setTabOrder(DBEdit3, DBEdit4);
    setTabOrder(DBEdit4, DBEdit5);
    FirstTabField = DBEdit1;
    Habilita(DBEdit1, false);
    DBEdit2->onExit = [this](QWidget&) { DBEdit2Exit(); };
    cx->onExit = [this](QWidget&) { cxExit(); };
    for (QRadioButton* b : rtipoimposto->findChildren<QRadioButton*>())
        connect(b, &QRadioButton::clicked, this, [this] { HabilitaDesabilita(); });
    resize(520, 330);
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::FormShow()
{
    platform::Query& q = detalhe_.GradeTributacao();
    const int tipo = q.field(u"CODIGO_TIPO_IMPOSTO"_s).isNull() ? 0 : q.field(u"CODIGO_TIPO_IMPOSTO"_s).asInteger();
    if (tipo != 1 && tipo != 2 && EmEdicao(q)) {
        q.field(u"CODIGO_TIPO_IMPOSTO"_s).setValue(1);
        q.field(u"CODIGO_TIPO_TRIBUTACAO"_s).setValue(1);
    }
    HabilitaDesabilita();
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::HabilitaDesabilita()
{
    platform::Query& q = detalhe_.GradeTributacao();
    const platform::Query& n = detalhe_.NotaTributacao();
    const bool inserindo = q.state() == platform::DatasetState::Insert;
    const bool frete = !n.field(u"EH_FRETE"_s).isNull() && n.field(u"EH_FRETE"_s).asInteger() != 0;
    const platform::Field* origem = q.findField(u"ORIGEM"_s);
    const bool editavel = LinhaTributacaoEditavel(inserindo, frete, origem ? q.valueOf(*origem).toString() : QString());
    if (editavel) {
        Habilita(DBEdit1, true);
        rtipoimposto->setEnabled(true);
        cx->setEnabled(true);
        if (inserindo) q.field(u"CODIGO_TIPO_TRIBUTACAO"_s).setValue(2);
        // Of the treatments only "Isentas" and "Outras" may be chosen.
        const QList<QRadioButton*> botoes = cx->findChildren<QRadioButton*>();
        for (int k = 0; k < botoes.size(); ++k) botoes[k]->setEnabled(k == 1 || k == 2);
        Habilita(DBEdit2, false);
        Habilita(DBEdit3, false);
        Habilita(DBEdit4, true);
        Habilita(DBEdit5, true);
    } else {
        for (QWidget* w : {static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(DBEdit2), static_cast<QWidget*>(DBEdit3),
                           static_cast<QWidget*>(DBEdit4)})
            Habilita(w, false);
        rtipoimposto->setEnabled(false);
        cx->setEnabled(false);
    }
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::DBEdit2Exit()
{
    platform::Query& q = detalhe_.GradeTributacao();
    if (!EmEdicao(q)) return;
    q.field(u"IMPOSTO_CREDITADO"_s)
        .setValue(ValorLinhaTributacao(q.field(u"ALIQUOTA"_s).asFloat(), q.field(u"BASE_CALCULO"_s).asFloat()));
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::cxExit()
{
    platform::Query& q = detalhe_.GradeTributacao();
    if (q.state() != platform::DatasetState::Insert) return;
    bool numero = false;
    const double cfop = detalhe_.CfopDigitado().trimmed().toDouble(&numero);
    // Without a CFOP in the taxes tab's box there is no observation to look up.
    if (!numero) throw platform::Error(u"Informe a Natureza de Operação!"_s);
    q.field(u"OBSERVACOES"_s)
        .setValue(detalhe_.ObservacaoImposto(cfop, q.field(u"CODIGO_TIPO_IMPOSTO"_s).value(),
                                             q.field(u"CODIGO_TIPO_TRIBUTACAO"_s).value(),
                                             detalhe_.NotaTributacao().field(u"CODIGO_EMPRESA"_s).value()));
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::B_NovoClick()
{
    TF_DetailGrid2::B_NovoClick();
    rtipoimposto->setEnabled(true);
}

} // namespace tulva::entry_notes::subforms

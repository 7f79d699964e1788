// The item window's social-security withholding: the row's bases and rates handed to the
// database procedure, its answer and the totals written back through RetencaoItem's rules.
#include "entry_notes/items/RetencaoItem.h"
#include "entry_notes/items/TF_Nota_Entrada_Detalhe_Item_Novo.h"
#include "entry_notes/items/TF_Nota_Entrada_Detalhe_Item_Processos.h"

#include "frame/Controles.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::items {

namespace {

struct ColunaRetencao {
    const char* coluna;
    Currency ValoresRetencao::*membro;
};
constexpr ColunaRetencao kColunasRetencao[] = {
    {"PREV_BASE_CALCULO", &ValoresRetencao::baseCalculo},
    {"PREV_ALIQUOTA", &ValoresRetencao::aliquota},
    {"PREV_RETENCAO_PRINCIPAL", &ValoresRetencao::retencaoPrincipal},
    {"PREV_RETENCAO_SUBCONTRATADO", &ValoresRetencao::subcontratado},
    {"PREV_VALOR_PROCESSO_PRINCIPAL", &ValoresRetencao::processoPrincipal},
    {"PREV_BASE_15_ANOS", &ValoresRetencao::base15},
    {"PREV_ALIQUOTA_15_ANOS", &ValoresRetencao::aliquota15},
    {"PREV_BASE_20_ANOS", &ValoresRetencao::base20},
    {"PREV_ALIQUOTA_20_ANOS", &ValoresRetencao::aliquota20},
    {"PREV_BASE_25_ANOS", &ValoresRetencao::base25},
    {"PREV_ALIQUOTA_25_ANOS", &ValoresRetencao::aliquota25},
    {"PREV_RETENCAO_ADICIONAL", &ValoresRetencao::retencaoAdicional},
    {"PREV_VALOR_PROCESSO_ADICIONAL", &ValoresRetencao::processoAdicional},
    {"PREV_TOTAL_PRINCIPAL", &ValoresRetencao::totalPrincipal},
    {"PREV_TOTAL_ADICIONAL", &ValoresRetencao::totalAdicional},
    {"PREV_TOTAL_GERAL", &ValoresRetencao::totalGeral},
};

bool LinhaEditada(const platform::Query* q)
{
    return q && q->editing();
}

} // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaRetencaoPrevidencia()
{
    if (!MainTable) return;
    ValoresRetencao v;
    for (const auto& [coluna, membro] : kColunasRetencao) v.*membro = Currency::fromVariant(valorItem(coluna));
    const ValoresRetencao antes = v;
    const ResultadoProcedimento p = CalcularImpostosPrevidencia(MainTable->database()->connection(), v);
    AplicaRetencaoPrevidencia(v, p, LinhaEditada(MainTable), chkLiberaRetencaoPrincipal->isChecked(),
                              chkLiberaRetencaoAdicional->isChecked());
    for (const auto& [coluna, membro] : kColunasRetencao)
        if (v.*membro != antes.*membro) colocaCampo(coluna, (v.*membro).toDouble());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::TotalizaRetencaoPrevidencia()
{
    // The retention fields are written only while the row is edited.
    if (!LinhaEditada(MainTable)) return;
    ValoresRetencao v;
    for (const auto& [coluna, membro] : kColunasRetencao) v.*membro = Currency::fromVariant(valorItem(coluna));
    items::TotalizaRetencaoPrevidencia(v);
    colocaCampo("PREV_TOTAL_PRINCIPAL", v.totalPrincipal.toDouble());
    colocaCampo("PREV_TOTAL_ADICIONAL", v.totalAdicional.toDouble());
    colocaCampo("PREV_TOTAL_GERAL", v.totalGeral.toDouble());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtTipoImpostoExit()
{
    if (!LinhaEditada(MainTable)) return;
    const QVariant codigo = valorItem("CODIGO_TIPO_IMPOSTO");
    if (codigo.isNull() || codigo.toString().trimmed().isEmpty()) {
        colocaCampo("DESCRICAO_TIPO_IMPOSTO", QVariant());
        return;
    }
    platform::Connection& banco = MainTable->database()->connection();
    const std::optional<TipoImpostoRetencao> t =
        LeTipoImpostoRetencao(banco, codigo, valorNota("SEQUENCIAL_CATEGORIA_ENTRADA"));
    if (!t) {
        colocaCampo("DESCRICAO_TIPO_IMPOSTO", QVariant());
        platform::Messages::padrao(QString::fromUtf8(kTipoImpostoNaoEncontrado), QMessageBox::Warning);
        if (edtTipoImposto->isEnabled()) edtTipoImposto->setFocus(Qt::OtherFocusReason);
        return;
    }
    colocaCampo("DESCRICAO_TIPO_IMPOSTO", t->descricao);
    const bool cprb = PrevidenciaSobreReceitaBruta(banco, valorNota("CODIGO_FORNECEDOR"));
    colocaCampo("PREV_ALIQUOTA", AliquotaPrincipalRetencao(cprb, t->aliquotaPrincipal, t->aliquotaCprb).toDouble());
    colocaCampo("PREV_ALIQUOTA_15_ANOS", t->aliquota15.toDouble());
    colocaCampo("PREV_ALIQUOTA_20_ANOS", t->aliquota20.toDouble());
    colocaCampo("PREV_ALIQUOTA_25_ANOS", t->aliquota25.toDouble());
    for (const char* c : {"PREV_BASE_CALCULO", "PREV_RETENCAO_SUBCONTRATADO", "PREV_BASE_15_ANOS", "PREV_BASE_20_ANOS",
                          "PREV_BASE_25_ANOS", "PREV_RETENCAO_ADICIONAL"})
        if (valorItem(c).isNull()) colocaCampo(c, 0);
    CalculaRetencaoPrevidencia();
    // The rates typed only when the tax type allows other rates than its own.
    colocaCampo("PERMITIR_ALIQUOTAS_DIVERSAS", t->aliquotasDiversas ? 1 : 0);
    tbPrevidenciaShow();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::chkPossuiContribuicaoClick()
{
    if (!LinhaEditada(MainTable)) return;
    if (valorNota("SITUACAO").toString().left(1).toUpper() == u"F"_s) return;
    const bool marcada = chkPossuiContribuicao->isChecked();
    HabilitaCamposPrevidencia(marcada);
    if (marcada) {
        const std::optional<Currency> base = BaseRetencaoProposta(
            Currency::fromVariant(valorItem("PREV_BASE_CALCULO")), Currency::fromVariant(valorItem("VALOR_MERCADORIA")),
            Currency::fromVariant(valorItem("DESPESAS_ACESSORIAS")), Currency::fromVariant(valorItem("DESCONTO_NOTA")),
            cbNaoConsideraDesconto->isChecked());
        if (base) colocaCampo("PREV_BASE_CALCULO", base->toDouble());
    }
    chkLiberaRetencaoPrincipal->setEnabled(marcada);
    chkLiberaRetencaoAdicional->setEnabled(marcada);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::MontaAbaPrevidencia(platform::Area& aba, platform::DataSource* fonte)
{
    using platform::Arrange;
    using platform::at;
    const auto campo = [fonte](const char* c) { return platform::Bound{fonte, QString::fromLatin1(c)}; };
    const auto lupa = [](platform::Area& a, const char* nome, platform::Place p) {
        return a.lookupButton(QString::fromLatin1(nome), p);
    };
    const auto descricao = [fonte](platform::Area& a, const char* nome, const char* coluna, platform::Place p) {
        auto* t = a.make<platform::DBText>(QString::fromLatin1(nome), {}, p);
        t->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        t->setDataSource(fonte);
        t->setDataField(QString::fromLatin1(coluna));
        return t;
    };
    const auto caixa = [&](platform::Area& a, const char* nome, const char* coluna, const QString& texto, platform::Place p) {
        platform::DBCheckBox* c = a.checkBox(QString::fromLatin1(nome), campo(coluna), texto, p);
        c->valueChecked = 1;
        c->valueUnchecked = 0;
        return c;
    };
    // The label that opens a kind's processes.
    const auto detalhes = [](platform::Area& a, const char* nome, platform::Place p) {
        QLabel* l = a.label(QString::fromLatin1(nome), u"<a href=\"processos\">Detalhes</a>"_s, p);
        l->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        return l;
    };

    platform::Area cliente = aba.panel(u"pnlPrevClient"_s, Arrange::Grid);
    pnlPrevClient = cliente.widget();
    edtTipoImposto = cliente.edit(u"edtTipoImposto"_s, campo("CODIGO_TIPO_IMPOSTO"), u"Tipo Imposto"_s, at(0, 1));
    btnTipoImposto = lupa(cliente, "btnTipoImposto", at(0, 2));
    txtTipoImposto = descricao(cliente, "txtTipoImposto", "DESCRICAO_TIPO_IMPOSTO", at(0, 3));
    edtTipoServico = cliente.edit(u"edtTipoServico"_s, campo("CODIGO_TIPO_SERVICO"), u"Tipo Serviço"_s, at(1, 1));
    btnTipoServico = lupa(cliente, "btnTipoServico", at(1, 2));
    txtTipoServico = descricao(cliente, "txtTipoServico", "DESCRICAO_TIPO_SERVICO", at(1, 3));
    if (auto* grade = qobject_cast<QGridLayout*>(cliente.layout())) grade->setColumnStretch(3, 1);
    chkPossuiContribuicao = caixa(aba, "chkPossuiContribuicao", "PREV_POSSUI_CONTRIBUICAO",
                                  u"Possui Retenção da Contribuição Previdenciária"_s, {});

    pcPrevidencia = aba.tabs(u"pcPrevidencia"_s);
    platform::Area principal = aba.page(pcPrevidencia, u"tbPrincipal"_s, u"Retenção Principal"_s, Arrange::Grid);
    tbPrincipal = principal.widget();
    edtPrevBaseCalculo = principal.edit(u"edtPrevBaseCalculo"_s, campo("PREV_BASE_CALCULO"), u"Base Retenção"_s, at(0, 1));
    edtPrincipalAliq = principal.edit(u"edtPrincipalAliq"_s, campo("PREV_ALIQUOTA"), u"Alíquota"_s, at(0, 3));
    edtPrincipalRetApurada = principal.edit(u"edtPrincipalRetApurada"_s, campo("PREV_RETENCAO_PRINCIPAL"), u"Retenção Apurada (+)"_s, at(1, 1));
    chkLiberaRetencaoPrincipal = caixa(principal, "chkLiberaRetencaoPrincipal", "LIBERA_RETENCAO_PRINCIPAL", {}, at(1, 2));
    edtPrincipalSub = principal.edit(u"edtPrincipalSub"_s, campo("PREV_RETENCAO_SUBCONTRATADO"), u"Ret. Subcontratados (-)"_s, at(2, 1));
    edtPrincipalRetido = principal.edit(u"edtPrincipalRetido"_s, campo("PREV_VALOR_PROCESSO_PRINCIPAL"),
                                        u"Não Retidos por Processos (-)"_s, at(3, 1));
    lblPrevProcessoPrincipal = detalhes(principal, "lblPrevProcessoPrincipal", at(3, 2));
    edtPrincipalTotal = principal.edit(u"edtPrincipalTotal"_s, campo("PREV_TOTAL_PRINCIPAL"), u"TOTAL   = "_s, at(4, 1));
    platform::Area adicional = aba.page(pcPrevidencia, u"tbAdicional"_s, u"Retenção Adicional"_s, Arrange::Grid);
    tbAdicional = adicional.widget();
    edt15Anos = adicional.edit(u"edt15Anos"_s, campo("PREV_BASE_15_ANOS"), u"15 anos"_s, at(0, 1));
    edtAliq15Anos = adicional.edit(u"edtAliq15Anos"_s, campo("PREV_ALIQUOTA_15_ANOS"), {}, at(0, 2));
    edt20anos = adicional.edit(u"edt20anos"_s, campo("PREV_BASE_20_ANOS"), u"20 anos"_s, at(1, 1));
    edtAliq20Anos = adicional.edit(u"edtAliq20Anos"_s, campo("PREV_ALIQUOTA_20_ANOS"), {}, at(1, 2));
    edt25Anos = adicional.edit(u"edt25Anos"_s, campo("PREV_BASE_25_ANOS"), u"25 anos"_s, at(2, 1));
    edtAliq25Anos = adicional.edit(u"edtAliq25Anos"_s, campo("PREV_ALIQUOTA_25_ANOS"), {}, at(2, 2));
    edtAdicionalApurada = adicional.edit(u"edtAdicionalApurada"_s, campo("PREV_RETENCAO_ADICIONAL"), u"Retenção Apurada (+)"_s, at(3, 1));
    chkLiberaRetencaoAdicional = caixa(adicional, "chkLiberaRetencaoAdicional", "LIBERA_RETENCAO_ADICIONAL", {}, at(3, 2));
    edtValorProcessoAdicional = adicional.edit(u"edtValorProcessoAdicional"_s, campo("PREV_VALOR_PROCESSO_ADICIONAL"),
                                               u"Não Retido por Processo (-)"_s, at(4, 1));
    lblPrevProcessoAdicional = detalhes(adicional, "lblPrevProcessoAdicional", at(4, 2));
    edtAdicionalTotal = adicional.edit(u"edtAdicionalTotal"_s, campo("PREV_TOTAL_ADICIONAL"), u"TOTAL    ="_s, at(5, 1));
    // Tight rows, as the other tax tabs: the tab shares the group's height with them.
    aba.layout()->setSpacing(2);
    for (platform::Area* a : {&cliente, &principal, &adicional})
        if (auto* grade = qobject_cast<QGridLayout*>(a->layout())) {
            grade->setVerticalSpacing(1);
            grade->setContentsMargins(4, 2, 4, 2);
        }
    for (platform::Area* a : {&principal, &adicional})
        if (auto* grade = qobject_cast<QGridLayout*>(a->layout())) {
            grade->setColumnStretch(4, 1);
            grade->setRowStretch(grade->rowCount(), 1);
        }

    platform::Area total = aba.panel(u"pnlTotalPrev"_s, Arrange::Row);
    pnlTotalPrev = total.widget();
    total.layout()->setContentsMargins(4, 0, 4, 0);
    edtTotalGeralPrevidencia = total.edit(u"edtTotalGeralPrevidencia"_s, campo("PREV_TOTAL_GERAL"), u"Total Retenção"_s);
    total.stretch();
    // The processes of the retention whose page is shown.
    btnProcessos = total.button(u"btnProcessos"_s, u"Processos"_s);

    // The computed values are never typed; the rates by the tax type (tbPrevidenciaShow).
    for (platform::DBEdit* e : {edtPrincipalRetApurada, edtPrincipalRetido, edtPrincipalTotal, edtAdicionalApurada,
                                edtValorProcessoAdicional, edtAdicionalTotal, edtTotalGeralPrevidencia})
        frame::HabilitaCampo(e, false);

    const auto liga = [this](auto* emissor, auto sinal, std::function<void()> f) {
        connect(emissor, sinal, this, [f = std::move(f)] { platform::Guarded(f); });
    };
    liga(btnTipoImposto, &QPushButton::clicked, [this] { btnTipoImpostoClick(); });
    liga(btnTipoServico, &QPushButton::clicked, [this] { btnTipoServicoClick(); });
    liga(chkPossuiContribuicao, &QCheckBox::clicked, [this] { chkPossuiContribuicaoClick(); });
    liga(lblPrevProcessoPrincipal, &QLabel::linkActivated, [this] { lblPrevProcessoPrincipalClick(); });
    liga(lblPrevProcessoAdicional, &QLabel::linkActivated, [this] { lblPrevProcessoAdicionalClick(); });
    liga(btnProcessos, &QPushButton::clicked, [this] {
        if (pcPrevidencia->currentWidget() == tbAdicional)
            lblPrevProcessoAdicionalClick();
        else
            lblPrevProcessoPrincipalClick();
    });
    liga(PageControl4, &QTabWidget::currentChanged, [this] {
        if (PageControl4->currentWidget() == tbPrevidencia) tbPrevidenciaShow();
    });
    edtTipoImposto->onExit = [this](QWidget&) { edtTipoImpostoExit(); };
    edtTipoServico->onExit = [this](QWidget&) { edtTipoServicoExit(); };
    for (platform::DBEdit* e : {edtPrincipalSub, edtPrevBaseCalculo, edt15Anos, edt20anos, edt25Anos, edtPrincipalAliq,
                                edtAliq15Anos, edtAliq20Anos, edtAliq25Anos})
        e->onExit = [this](QWidget&) { CalculaRetencaoPrevidencia(); };
    for (platform::DBEdit* e : {edtPrincipalRetApurada, edtAdicionalApurada})
        e->onExit = [this](QWidget&) { TotalizaRetencaoPrevidencia(); };
    for (QWidget* w : {static_cast<QWidget*>(edtTipoImposto), static_cast<QWidget*>(edtTipoServico)}) w->installEventFilter(this);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::btnTipoImpostoClick()
{
    if (!previdenciaLigada_ || !MainTable) return;
    frame::TF_PesquisaGlobal2 pesquisa(this);
    QVariant escolhido;
    pesquisa.Open(SqlPesquisaTiposImpostoRetencao(), {{u"categoria"_s, valorNota("SEQUENCIAL_CATEGORIA_ENTRADA")}}, 1,
                  escolhido, frame::pgWordSearch, 1, 2);
    if (platform::isNull(escolhido)) return;
    if (!LinhaEditada(MainTable)) MainTable->edit();
    colocaCampo("CODIGO_TIPO_IMPOSTO", escolhido);
    edtTipoImpostoExit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::btnTipoServicoClick()
{
    if (!previdenciaLigada_ || !MainTable) return;
    frame::TF_PesquisaGlobal2 pesquisa(this);
    QVariant escolhido;
    pesquisa.Open(QString::fromUtf8(kSqlPesquisaTiposServicoRetencao), 1, escolhido, frame::pgWordSearch, 1, 2);
    if (platform::isNull(escolhido)) return;
    if (!LinhaEditada(MainTable)) MainTable->edit();
    colocaCampo("CODIGO_TIPO_SERVICO", escolhido);
    edtTipoServicoExit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtTipoServicoExit()
{
    if (!LinhaEditada(MainTable)) return;
    const QVariant codigo = valorItem("CODIGO_TIPO_SERVICO");
    if (codigo.isNull() || codigo.toString().trimmed().isEmpty()) {
        colocaCampo("DESCRICAO_TIPO_SERVICO", QVariant());
        return;
    }
    const std::optional<QString> d = LeTipoServicoRetencao(MainTable->database()->connection(), codigo);
    colocaCampo("DESCRICAO_TIPO_SERVICO", d ? QVariant(*d) : QVariant());
    if (d) return;
    platform::Messages::padrao(QString::fromUtf8(kTipoServicoNaoEncontrado), QMessageBox::Warning);
    if (edtTipoServico->isEnabled()) edtTipoServico->setFocus(Qt::OtherFocusReason);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaCamposPrevidencia(bool liga)
{
    previdenciaLigada_ = liga;
    // The typed bases, values and codes: white and writable when on, grey and read-only when off.
    for (platform::DBEdit* e : {edtTipoImposto, edtTipoServico, edtPrevBaseCalculo, edtPrincipalSub, edt15Anos, edt20anos, edt25Anos}) {
        frame::HabilitaCampo(e, liga);
        e->setEnabled(liga);
    }
    // The computed values read-only (the opening may have opened every edit of the window).
    for (platform::DBEdit* e : {edtPrincipalRetido, edtPrincipalTotal, edtValorProcessoAdicional, edtAdicionalTotal,
                                edtTotalGeralPrevidencia}) {
        frame::HabilitaCampo(e, false);
        e->setEnabled(liga);
    }
    for (platform::DBEdit* e : {edtPrincipalAliq, edtAliq15Anos, edtAliq20Anos, edtAliq25Anos}) e->setEnabled(liga);
    // The retentions typed only while released.
    for (const auto& [caixa, e] : {std::pair{chkLiberaRetencaoPrincipal, edtPrincipalRetApurada},
                                   std::pair{chkLiberaRetencaoAdicional, edtAdicionalApurada}}) {
        e->setReadOnly(!caixa->isChecked());
        e->setEnabled(liga && caixa->isChecked());
    }
    for (QPushButton* b : {btnTipoImposto, btnTipoServico}) b->setEnabled(liga);
    // The plain labels (captions and "Detalhes"), not the descriptions' texts.
    for (QWidget* painel : {pnlPrevClient, pnlTotalPrev, tbPrincipal, tbAdicional})
        for (QLabel* l : painel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (l->metaObject() == &QLabel::staticMetaObject) l->setEnabled(liga);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::tbPrevidenciaShow()
{
    const bool diversas = valorItem("PERMITIR_ALIQUOTAS_DIVERSAS").toInt() != 0;
    for (platform::DBEdit* e : {edtPrincipalAliq, edtAliq15Anos, edtAliq20Anos, edtAliq25Anos}) {
        const bool ligado = e->isEnabled();
        frame::HabilitaCampo(e, diversas);
        e->setEnabled(ligado);
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AbrePrevidencia(bool travada, bool rotulosProcesso)
{
    if (!MainTable) return;
    const bool marcada = chkPossuiContribuicao->isChecked();
    if (!travada) {
        HabilitaCamposPrevidencia(marcada);
        chkLiberaRetencaoPrincipal->setEnabled(marcada);
        chkLiberaRetencaoAdicional->setEnabled(marcada);
    } else {
        previdenciaLigada_ = false;
    }
    lblPrevProcessoPrincipal->setEnabled(rotulosProcesso && previdenciaLigada_);
    lblPrevProcessoAdicional->setEnabled(rotulosProcesso && previdenciaLigada_);
    tbPrevidenciaShow();
    TotalizaRetencaoPrevidencia();
}

QString TF_Nota_Entrada_Detalhe_Item_Novo::TipoProcessoPrevidencia(int tipo)
{
    return tipo == 1 ? u"A"_s : u"P"_s;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AbreProcessosPrevidencia(int tipo, const char* campo)
{
    const SubJanelasItem& s = SubJanelasItemEntrada();
    if (!MainTable || !s.processos) return;
    // The item's normal save first (every posting rule, its unit); a refusal raises here and the
    // processes stay closed.
    GravaItemDistribuicao();
    processosPedidos_ = {TipoProcessoPrevidencia(tipo), valorNota("CODIGO_EMPRESA").toDouble(),
                         valorItem("SEQUENCIAL_ITEM_ENTRADA").toDouble()};
    const std::unique_ptr<QDialog> tela(s.processos(*this));
    if (!tela) return;
    platform::Dialogs::exec(*tela);
    if (auto* processos = qobject_cast<TF_Nota_Entrada_Detalhe_Item_Processos*>(tela.get())) {
        if (!LinhaEditada(MainTable)) MainTable->edit();
        colocaCampo(campo, processos->valorTotalDosProcessos());
    }
    CalculaRetencaoPrevidencia();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::lblPrevProcessoPrincipalClick()
{
    if (previdenciaLigada_) AbreProcessosPrevidencia(0, "PREV_VALOR_PROCESSO_PRINCIPAL");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::lblPrevProcessoAdicionalClick()
{
    if (previdenciaLigada_) AbreProcessosPrevidencia(1, "PREV_VALOR_PROCESSO_ADICIONAL");
}

} // namespace tulva::entry_notes::items

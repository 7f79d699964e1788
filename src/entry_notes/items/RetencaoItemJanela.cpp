// The item window's social-security withholding: the row's bases and rates handed to the
// database procedure, its answer and the totals written back through RetencaoItem's rules.
#include "entry_notes/items/RetencaoItem.h"
#include "entry_notes/items/TF_Nota_Entrada_Detalhe_Item_Novo.h"

#include "platform/DBControls.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Query.h"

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
    return q && (q->state() == platform::DatasetState::Edit || q->state() == platform::DatasetState::Insert);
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
}

void TF_Nota_Entrada_Detalhe_Item_Novo::chkPossuiContribuicaoClick()
{
    if (!LinhaEditada(MainTable)) return;
    if (valorNota("SITUACAO").toString().left(1).toUpper() == u"F"_s) return;
    const bool marcada = chkPossuiContribuicao->isChecked();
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

} // namespace tulva::entry_notes::items

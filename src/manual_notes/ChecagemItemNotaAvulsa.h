#pragma once

#include "frame/Recusa.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace tulva::manual_notes {

// An item about to be posted from the item window: the row, what the item window shows and holds,
// and what the checks' queries read for it.
struct ItemParaGravar {
    // the item window
    bool janelaVisivel = true;
    bool notaServicoEletronica = false;   // the category's NOTA_SERVICO_ELETRONICA = 1
    bool tsImpostosVisivel = true, tsIvaVisivel = false;
    QString metodoPisCofins;              // the setting metodo_pis_cofins
    int controlePatrimonial = 0;          // v_controle_patrimonial
    QString operacaoControlePatrimonial;  // "B", "T" ...
    int bens = 0;                         // rows of the asset list
    // ValidaProdutoServico, asked only when its step is reached (it shows its own message and moves
    // the focus, so an earlier refusal must not run it); none counts as a valid product.
    std::function<bool()> produtoValido;

    // the row
    QString tipo = QStringLiteral("P");
    double icmsDiferido = 0, quantidade = 0, icms = 0;
    QVariant valorUnitarioPauta;
    QString codigoProduto;
    QVariant codigoNaturezaOperacao, codigoNaturezaOperacaoAnterior; // new and old CFOP
    QVariant operacaoStDief, operacaoStDiefAnterior;
    QString situacaoPis, situacaoCofins;
    double codigoAlmoxarifado = 0;
    QVariant codigoObjetoCustoBem, idTipoBaixaBem;
    double valorIcmsInterUfRem = 0, valorIcmsInterUfDestino = 0, valorCombatePobreza = 0;

    // what the queries read
    QString descricaoSituacaoIcms;        // TULVA_FIS.SITUACAO_TRIBUTARIA's for the CST
    QString descricaoSituacaoIpi;         // SITUACAO_TRIBUTARIA_IPI's for the IPI CST
    bool naturezaEncontrada = false;      // the nature with OPERACAO 'S'
    QString tipoNatureza, nomeNatureza;
    QString ufEmpresa, ufNota;
    std::optional<double> precoPauta;     // the product's price > 0 in the guide-price table
    bool objetoCustoAtivo = false;
    bool baixaDeTransferencia = false;    // the write-off type's CLASSIFICACAO is 'T'
    QVariant idBem;                       // TULVA_FIS.BEM's ID_BEM for CODIGO_BEM
    bool situacaoPisEncontrada = false;
    QString descricaoSituacaoPis;
    int cfopCombustivel = 0;              // the nature's CFOP_COMBUSTIVEL
    QVariant codigoProdutoAnp;            // of the product's material
    QString descricaoProdutoAnp;
    bool estoqueDoMaterial = false;       // TULVA_MAT.ESTOQUE has (warehouse, material)
};

// What the checks complete on the item, or the first refusal with its page and control; a
// refusal with an empty text stops the post without a message (the product's own was shown).
struct ChecagemItem {
    std::optional<frame::Recusa> recusa;
    QString passoRecusado;
    // values written on the row (set ones only)
    std::optional<QString> tipo, descricaoSituacaoTributaria, descricaoSituacaoIpi, descricaoNatureza, descricaoSituacaoPis,
        situacaoCofins, descricaoProdutoAnp, ufConsumo;
    std::optional<QVariant> valorUnitarioPauta, idBem, codigoProdutoAnp;
    std::optional<double> valorIcmsInterUfRem, valorIcmsInterUfDestino, valorCombatePobreza, aliquotaIcmsNfe;
    bool parametrosMetodoB = false;        // the item window fetches the PIS/COFINS rules first
    bool recalculaOperacaoStDief = false;  // OPERACAO_ST_DIEF from OperacaoStDief for the new CFOP
};

// The checks before an item is stored, in order: the window's (only while it shows: deferral,
// the situations per page, the nature by the states, the guide price, the fixed assets, the
// product, PIS/COFINS, fuel without ANP, the warehouse's stock, the asset count), then the
// completions of every post (negative DIFAL values, the NF-e rate, the ST operation).
struct PassoChecagemItem {
    const char* nome;
    std::optional<frame::Recusa> (*passo)(const ItemParaGravar&, ChecagemItem&);
    bool soComJanela;
};
const std::vector<PassoChecagemItem>& PassosChecagemItem();
ChecagemItem ChecaItem(const ItemParaGravar& item);

} // namespace tulva::manual_notes

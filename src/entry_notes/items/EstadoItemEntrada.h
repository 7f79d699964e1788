#pragma once

#include <QString>
#include <QVariant>

namespace tulva::entry_notes::items {

// A value as the item form opened it and as the field handlers last left it.
template <typename T>
struct Par {
    T antigo{};
    T novo{};
    void carrega(const T& v) { antigo = novo = v; }
};

// The item form's state: the before/after pairs of the item's values, loaded by the opening with
// the row's values, and the form's flags the field handlers read and write.
struct EstadoItemEntrada {
    Par<double> valorTotal;          // VALOR_MERCADORIA
    Par<double> valorFrete;          // VALOR_FRETE
    Par<double> quantidade;          // QUANTIDADE_CONVERSAO
    double qtdCompraOld = 0;         // QUANTIDADE_CONVERSAO
    double qtdEstoqueOld = 0;        // QUANTIDADE_UND
    Par<double> valorUnitario;       // VALOR_UNITARIO_ITEM
    Par<double> custoMedioUnit;      // VALOR_UNITARIO
    double valorUnitarioAntigo = 0;  // VALOR_UNITARIO
    Par<double> valorIpi;            // VALOR_IPI
    Par<double> desconto;            // PERCENTUAL_DESCONTO_ITEM
    Par<double> valorDesconto;       // VALOR_DESCONTO_ITEM
    Par<double> qtdeCaixas;          // QUANTIDADE_CAIXA
    Par<double> base;                // BASE_CALCULO_ICMS
    Par<double> aliq;                // ICMS
    Par<double> aliqRed;             // REDUCAO_ICMS
    Par<QString> sitTrib;            // CODIGO_SITUACAO_TRIBUTARIA
    Par<QString> sitTribPisCofins;   // SITUACAO_TRIBUTARIA_PIS
    Par<QString> sitTribIpi;         // SITUACAO_TRIBUTARIA_IPI
    Par<double> valorBaseCiap;       // VALOR_BASE_CIAP_BEM
    Par<double> aliqDesoneracao;     // ALIQUOTA_DESONERACAO
    Par<double> aliqEstadoOrigem;    // ALIQUOTA_ESTADO_ORIGEM
    Par<double> aliqIcmsInterno;     // ALIQUOTA_ICMS_INTERNO
    Par<QVariant> cfop;              // CODIGO_NATUREZA_OPERACAO
    Par<QVariant> codBem;            // CODIGO_BEM_INICIAL
    double qtdeOld = 0;              // QUANTIDADE_CONVERSAO to 4 decimals
    QString unidadeMedidaOld;        // CODIGO_UNIDADE_MEDIDA
    Par<double> totalItem;           // VALOR_MERCADORIA, 0 for a new item
    Par<double> valorIcms;           // VALOR_ICMS_NFE
    Par<double> icmsDiferido;        // ICMS_DIFERIDO
    Par<double> valorIcmsDestacado;  // VALOR_ICMS_DESTACADO_NFE
    Par<double> aliqIpi;             // IPI
    Par<double> baseIpi;             // BASE_CALCULO_IPI
    Par<double> basePis;             // BASE_CALCULO_PIS
    Par<double> baseCofins;          // BASE_CALCULO_COFINS
    Par<double> aliqPis;             // ALIQUOTA_PERCENTUAL_PIS
    Par<double> aliqCofins;          // ALIQUOTA_PERCENTUAL_COFINS
    Par<double> baseIss;             // BASE_CALCULO_ISS
    Par<double> aliqIss;             // ALIQUOTA_ISS

    bool executaVerificaSituacao = false; // off while the opening loads
    bool impostoEntradaAutomatico = false; // the automatic entry taxes set the item (vImpostoEntradaAutomatico)
    bool calculaQtdeEstoque = true;       // the stock quantity follows the purchase quantity
    bool habilitaCheck = false;           // "090" of a transfer or regime: the book-observation box may not be used
    bool novo = false;                    // the New button is saving and starting another item
    bool clickAdiciona = false;           // a batch row is being added
    int codigoTipoTributacao = 0;         // -1 when the item has no ICMS situation
    int diferimento = 0;
    int codigoTipoReducao = 0;
    QString codigoSituacaoTributaria;
    double valorAntigo = 0;
    int planoContasUnificado = 0;
    int controlePatrimonial = 0;
    QChar operacaoControlePatrimonial;    // null without asset control
    bool validaBaseCiap = false;
    double qtdeObjeto = 0;                // sum of the asset locations' quantities
};

} // namespace tulva::entry_notes::items

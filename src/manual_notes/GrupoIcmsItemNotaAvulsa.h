#pragma once

#include "frame/BeneficioIcms.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace tulva::platform {
class Connection;
}

namespace tulva::manual_notes {

// What the ICMS group item of a product is looked up by.
struct ChaveGrupoIcms {
    QString codigoProduto;   // the code typed in the item's product field
    QVariant categoria;      // the note's SEQUENCIAL_CATEGORIA_PEDIDO
    QVariant regiao;         // the destination region (the customer's state's CODIGO_REGIAO_UF)
    QString ufCliente;       // the note's customer's state (the poverty fund's)
    double empresa = 0;      // the note's company (the presumed credit's)
    int simplesNacional = 0; // the customer's entity's SIMPLES_NACIONAL
    int consumidorFinal = 0; // the customer's CONSUMIDOR_FINAL
};

// The ICMS group item the product's item takes its tax defaults from, by the customer's kind.
struct ItemGrupoIcms {
    QString codigoSituacaoTributaria;
    double aliquota = 0, reducao = 0;
    QString codigoSituacaoIpi;
    QString ivaInciso;
    QVariant aliquotaInternaDestDifal, aliqIntReducaoDestDifal, aliquotaFundoPobrezaDifal;
    double aliquotaDesoneracaoBeneficio = 0;
    QVariant icmsDiferido;
    int possuiExcecaoBasePisCofins = 0, deduzIcmsBasePis = 0, deduzIcmsBaseCofins = 0, deduzFecpBasePis = 0, deduzFecpBaseCofins = 0;
    QString formaDifalConsumidorFinal = QStringLiteral("N");
    double reducaoSubstituicao = 0, icmsInterno = 0;
    // the presumed credit ('CP') of the note's company
    double aliquotaCreditoPresumido = 0, aliquotaRetencao = 0, aliquotaCustoIcms = 0;
    QString beneficioFiscal, ufBeneficio, decreto, codigoAjuste, codigoAjusteApuracao, observacao;
    QVariant idHistoricoIcms;
    int gerarTituloPagarRetencao = 0;
    // the relief ('ID')
    int possuiResolucaoSefaz33 = 0;
    double aliquotaBeneficioFiscal = 0, reducaoBeneficioFiscal = 0;
    QString codigoAjusteIcmsDesonerado; // the relief's adjustment code under the SEFAZ resolution
};

// The ICMS group item of the product, in one statement: the group of the material's box-of-one
// product, the item of the region and category, the classification's IPI situation, the poverty
// fund by the group or by state and classification, and the two benefits. The Simples Nacional
// columns for a Simples customer under the item's exception, else the final consumer's (each
// falling back to the general column when Null), else the general ones. None without an item.
std::optional<ItemGrupoIcms> LeItemGrupoIcms(platform::Connection& banco, const ChaveGrupoIcms& chave);

// The warning of a product whose group has no item for the region and category.
QString AvisoItemGrupoIcmsAusente(const QVariant& codigoGrupo, const QVariant& regiao, const QVariant& categoria);

// A presumed-credit benefit must name its four parts; the warning of the first one missing.
std::optional<QString> RecusaCreditoPresumido(const ItemGrupoIcms& item);

// The nature of the ICMS group items of the note's state's region and category (the highest), of
// the product's group when comProduto; 0 without one.
double NaturezaGrupoIcms(platform::Connection& banco, bool comProduto, const QString& codigoProduto, double nota);

// The ICMS group's DIFAL form for a contributor final consumer ("U", "D" or "N"): the item of the
// product's group for the region of the customer's state and the category; "N" without one.
QString FormaDifalGrupoIcms(platform::Connection& banco, const QVariant& cliente, const QString& codigoProduto, const QVariant& categoria);

// The relief benefit ('ID') of the item of the product's ICMS group for the destination region and
// the category: whether it is under the SEFAZ resolution, its rate and reduction, and its
// adjustment code under that resolution. None without one.
struct BeneficioDesoneracao {
    int possuiResolucaoSefaz33 = 0;
    double aliquotaBeneficioFiscal = 0, reducaoBeneficioFiscal = 0;
    QString codigoAjusteIcmsDesonerado;
};
std::optional<BeneficioDesoneracao> LeBeneficioDesoneracao(platform::Connection& banco, const QVariant& regiao,
                                                           const QString& codigoProduto, const QVariant& categoria);

// Whether the company has a fiscal benefit for the CST (frame/BeneficioIcms.h).
using frame::EmpresaPossuiBeneficioIcms;

// The guide price: the first price above 0 of the product in the price table named by TABELA_PAUTA;
// none without a row.
std::optional<double> PrecoPauta(platform::Connection& banco, const QString& codigoProduto);

} // namespace tulva::manual_notes

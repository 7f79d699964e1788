#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace tulva::manual_notes {

// The values of one item line of a manual note (TULVA_MAT.ITEM_NOTA_SERVICO) that the item's
// computations read and write. The DIFAL rates and base are optional: a Null there is told apart
// from 0 (a Null is written back as 0 only where the computation says so).
struct ItemNotaAvulsa {
    QString tipo = QStringLiteral("P");      // TIPO: "P" product, "S" service
    QString codigoUnidadeMedida;             // CODIGO_UNIDADE_MEDIDA ("KG" in any case weighs)
    QString codigoSituacaoTributaria;        // CODIGO_SITUACAO_TRIBUTARIA (ICMS CST)
    QString codigoNaturezaOperacao;          // CODIGO_NATUREZA_OPERACAO (CFOP)
    double quantidade = 0, peso = 0, valorUnitario = 0, valorTotal = 0;
    double descontoPercentual = 0, descontoValor = 0, despesasAcessorias = 0;
    double inss = 0, irrf = 0, iss = 0, baseCalculoIss = 0, valorIss = 0;
    double ipi = 0, ipiValor = 0, baseCalculoIpi = 0, valorIpiNfe = 0, aliquotaIpiNfe = 0;
    double icms = 0, reducaoBaseIcms = 0, baseCalculoIcms = 0, valorIcmsNfe = 0, aliquotaIcmsNfe = 0;
    double icmsDiferido = 0;
    double aliquotaPercentualPis = 0, baseCalculoPis = 0, valorPisNfe = 0;
    double aliquotaPercentualCofins = 0, baseCalculoCofins = 0, valorCofinsNfe = 0;
    int modalidadeIcms = 3;
    std::optional<int> modalidadeIcmsSt;
    double baseCalculoIcmsSt = 0, aliquotaIcmsSt = 0, reducaoBaseIcmsSt = 0, valorIcmsSt = 0;
    double baseCalculoIcmsStRetido = 0, aliquotaIcmsStRetido = 0, aliquotaRedIcmsStRetido = 0, valorIcmsStRetido = 0;
    // DIFAL
    std::optional<double> baseCalculoIcmsUfDestino, aliqIcmsInternaUfDestino, percentualCombatePobreza,
        percentualIcmsInterPart, aliqIntReducaoDestDifal;
    double aliquotaIcmsInter = 0, valorIcmsInterUfDestino = 0, valorIcmsInterUfRem = 0, valorCombatePobreza = 0;
    QString formaCalculoDifal;
    // ICMS relief
    double aliquotaDesoneracao = 0, valorDesoneracao = 0;
    std::optional<int> motivoDesoneracaoIcms;
    QString codAjusteIcmsDesonerado;
};

// The item window's state the computations use, under the window's own names.
struct EstadoItemNotaAvulsa {
    QString campoDesconto;                   // "PERC", "VALOR" or empty: the discount field changed last
    double old_peso = 0, new_peso = 0, old_quantidade = 0, new_quantidade = 0, old_unitario = 0, new_unitario = 0;
    int v_nota_complementar = 0;
    double nota_servico_eletronica = 0;
    double v_base_cheia = 0;                 // net value plus expense share plus IPI, kept by Valor_Total
    double valorTotalProdutosNota = 0;       // the note's products total, adjusted by the item's net value
    double old_aliquota_desoneracao = 0, old_reducao_base_icms = 0;
    // PIS/COFINS base deductions: the ICMS group item's, used when it has the exception, else the company's.
    int v_grupo_icms_possui_excecao_base_pis_cofins = 0, v_grupo_icms_deduz_icms_base_pis = 0,
        v_grupo_icms_deduz_icms_base_cofins = 0, v_grupo_icms_deduz_fecp_base_pis = 0,
        v_grupo_icms_deduz_fecp_base_cofins = 0;
    int v_empresa_deduz_icms_pis = 0, v_empresa_deduz_icms_cofins = 0, v_empresa_deduz_fecp_base_pis = 0,
        v_empresa_deduz_fecp_base_cofins = 0;
    // The ICMS situation in force and the ICMS group's relief benefit.
    int V_exige_beneficio_fiscal_icms = 0, V_PossuiResolucaoSefaz_33 = 0;
    int V_CodigoTipoTributacao = 0, V_Diferimento = 0, V_CodigoTipoReducao = 0;
    double V_AliquotaBeneficioFiscal = 0, V_ReducaoBeneficioFiscal = 0;
    QString V_CodigoSituacaoTributaria, V_CodigoAjusteIcmsDesonerado;

    // Quantity, weight or unit value left with another value than it was entered with.
    bool quantidadesMudaram() const
    {
        return old_quantidade != new_quantidade || old_peso != new_peso || old_unitario != new_unitario;
    }
};

// The customer's ICMS indicator (`Q_Entidade`): 1 contributor, 2 exempt, 9 non-contributor.
struct EntidadeIcms {
    int indicador = 9;
    int naoContribuinteIcms = 0;
    int consumidorFinal = 0;
};

// What the header and the note give the item's computations.
struct NotaDoItem {
    QString ramoAtividade;         // the line of business of the note's company: "AGRI" goes by quantity
    double totalProdutos = 0;      // TOTAL_PRODUTOS as the header shows it
    double despesasAcessorias = 0; // the note's DESPESAS_ACESSORIAS
    QVariant notaPdv;              // NOTA_PDV: "0" stores the net value, a Null keeps the gross value
    bool ivaVisivel = false;       // the IVA layout (country 5860): the ICMS fields carry the IVA
    int casasMoeda = 2;            // ArredondaMoeda's places: 0 for country 5860 in its national currency
    bool transferenciaIcms = false; // the category's NFE_transferencia_icms
    EntidadeIcms entidade;
    QString formaDifalGrupo = QStringLiteral("N"); // FormaDifalGrupoIcms: "U", "D" or "N"
};

// Rounding rules of the item window.
// Cents by the hundredths after adding 0.0001 to the fraction, plus 0.01 when the thousandths
// digit is 5 or more: 12.3449 gives 12.34, 12.345 gives 12.35.
double Truncar(double valor);
// round(valor × 10^casas) ÷ 100, ties to even. Always called with 2 places.
double RedondaValores(unsigned casas, double valor);
// The database's ROUND(valor, casas), halves away from zero, on the decimal the value is bound as
// (its shortest digits), so that 2.675 rounds to 2.68 as the server rounds it.
double ArredondaMoeda(double valor, int casas);
// Two decimals, ties to even (the DIFAL's RoundTo2).
double RoundTo2(double valor);

// ISS base and value of an electronic service item; nothing for other categories.
void CalculaIss(ItemNotaAvulsa& item, const EstadoItemNotaAvulsa& estado);

// The item's total from quantity or weight and unit value, its discount pair, its share of the
// note's expenses and the bases and values of IPI, ICMS, PIS and COFINS, the DIFAL base after a
// change of quantities. A discount on a gross value of 0 or an expense share over a total of 0
// gives 0 where the division has no divisor.
void Valor_Total(ItemNotaAvulsa& item, EstadoItemNotaAvulsa& estado, const NotaDoItem& nota);

// Categories that enter items by their total: the unit value from the total, discount and expense
// share; the ICMS, PIS and COFINS bases are left alone. Nothing on an ICMS-transfer category. The
// DIFAL recomputed may give its information text.
std::optional<QString> Valor_Unitario(ItemNotaAvulsa& item, EstadoItemNotaAvulsa& estado, const NotaDoItem& nota);

// PIS/COFINS base deductions (ICMS value and poverty fund by the flags in force), taken from the
// bases with the values computed again.
void DeduzBasesPisCofins(ItemNotaAvulsa& item, const EstadoItemNotaAvulsa& estado);

// DIFAL of an interstate sale to a final consumer, single or double base by the ICMS group's form
// and the customer's indicator. The information text for a contributor final consumer whose
// group computes no DIFAL, else none. A combined rate of 100 % has no base: values 0, form "N".
std::optional<QString> CalculaDifalItem(ItemNotaAvulsa& item, const NotaDoItem& nota);

// The DIFAL tab is shown for interstate (6) and foreign (7) natures.
bool HabilitaAbaDifal(const QString& codigoNaturezaOperacao);

// What ValorBaseDesoneracao reads of the note: its row, category and point of sale.
struct NotaDesoneracao {
    bool encontrada = false;
    bool complementar = false;     // the category's NOTA_COMPLEMENTO
    bool pontoVenda = false;       // NVL(SEQUENCIAL_PDV, SEQUENCIAL_PONTO_VENDA) not Null
    bool cupom = false;            // ID_CUPOM not Null
};
// The relief's base: 0 without the note, the total of a complementary note or of a point-of-sale
// note without coupon and discount, else the gross value (weight or quantity times unit value).
double ValorBaseDesoneracao(const NotaDesoneracao& nota, const ItemNotaAvulsa& item);

// The relief by the ICMS group's benefit and the tax type in force (unrounded). base is
// ValorBaseDesoneracao, empresaPossuiBeneficio EmpresaPossuiBeneficioIcms for the CST in force.
// A relief rate of 100 % has no base: the relief is cleared.
void CalculaDesoneracaoBeneficio(ItemNotaAvulsa& item, const EstadoItemNotaAvulsa& estado, double base,
                                 bool empresaPossuiBeneficio);

// CalculaValorDesoneracao's choice: the customer's SUFRAMA (valid on the exit date, outside a
// "B" operation), a public body, or a group without the SEFAZ resolution take the typed rate;
// anything else the benefit rule.
struct ClienteDesoneracao {
    QString suframa;
    QDate validadeSuframa;
    int orgaoPublico = 0;
};
enum class RegraDesoneracao { Direta, Beneficio };
RegraDesoneracao EscolheDesoneracao(const ClienteDesoneracao& cliente, const QDate& dataSaida,
                                    const QString& operacao, int possuiResolucaoSefaz33);
// The direct rule: the rate over the total (regular page's value field in use) or over the ICMS
// base (complement page's), rounded to cents, ties to even; nothing when neither is in use.
void DesoneracaoDireta(ItemNotaAvulsa& item, bool valorRegularEmUso, bool valorComplementoEmUso);

// The note's totals from its items (`Calcula_Valores`).
struct EntradaTotaisNota {
    double descontosNota = 0;         // sum of TULVA_MAT.NOTA_SAIDA_DESCONTO's VALOR
    int v_lancar_item_valor_total = 0, v_nota_complementar = 0;
    int incideIss = 0;                // the company's INCIDE_ISS
    double totalProdutos = 0;         // the note's TOTAL_PRODUTOS, kept when the items give 0
    double valorIpi = 0;              // the note's VALOR_IPI, kept when the IPI total is negative
    double despesasAcessorias = 0;
};
struct TotaisNota {
    double totalProdutos = 0, valorIpi = 0, valorTotal = 0;
    std::optional<double> descontoValor; // written only when the discounts are positive
    double pesoBruto = 0, pesoLiquido = 0, quantidadeVolumes = 0, valorIcmsSt = 0;
};
TotaisNota Calcula_Valores(const std::vector<ItemNotaAvulsa>& itens, const EntradaTotaisNota& nota);

} // namespace tulva::manual_notes

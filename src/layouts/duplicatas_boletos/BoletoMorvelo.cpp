// Morvelo's own boleto form (the firm's collection form, not a bank's), on the caller's printer
// as it configured it.
#include "layouts/duplicatas_boletos/Boletos.h"
#include "layouts/duplicatas_boletos/CicloBoletos.h"

#include "platform/Dataset.h"
#include "platform/Field.h"
#include "platform/Numbers.h"
#include "platform/Settings.h"

namespace tulva::layouts::duplicatas_boletos {

namespace {

// The form's fixed texts as the installation deployed them ([boleto_morvelo] of tulva.ini).
Conteudo configurado(const char* chave)
{
    return [k = QStringLiteral("boleto_morvelo/") + QString::fromUtf8(chave)](const Contexto&) { return platform::setting(k); };
}

// The interest of one day of delay: the value times the daily rate, in the currency format.
QString jurosDoDia(const Contexto& x)
{
    const double juros = x.linha.field(QStringLiteral("VALOR")).asFloat() * x.linha.field(QStringLiteral("MORA")).asFloat();
    return QStringLiteral("R$ ") + platform::formatFloat(QStringLiteral("#,##0.00"), juros);
}

const Bloco kPagina = {
    {2,  2,            padrao, campo("CIDADE")},
    {2,  62,           padrao, campo("DATA_VENCIMENTO")},
    {6,  2,            padrao, campo("DATA_EMISSAO")},
    {6,  14,           padrao, campo("NUMERO_TITULO")},
    {6,  30,           padrao, configurado("especie")},
    {6,  39,           padrao, configurado("aceite")},
    {7,  terminaEm(71), padrao, numero("VALOR")},
    {9,  36,           padrao, jurosDoDia},
    {11, 2,            padrao, configurado("instrucao1")},
    {12, 2,            padrao, configurado("instrucao2")},
    {16, 9,            padrao, campo("NOME_CGC_CLIENTE")},
    {17, 9,            padrao, campo("ENDERECO") + literal(" - ") + campo("BAIRRO")},
    {18, 9,            padrao, campo("CEP") + literal(" - ") + campo("CIDADE")},
};

} // namespace

void ImpressaoBoletoMorvelo(platform::Query& boletos, platform::MatrixPrinter& impressora)
{
    ImprimeBoletos(boletos, impressora, {{}, kPagina});
}

} // namespace tulva::layouts::duplicatas_boletos

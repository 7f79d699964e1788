// The CNAB 400 return importers of the factoring firms Kobold and TrendBank: one layout, whose
// records carry the company's control field from 31 (the account key, then the title key), the
// nosso número at 63-72, the amount paid at 253-265, the credit date at 279-284 and a single
// four-character rejection code at 302-305. Neither file names a bank in its header.
//   - Kobold: Itaú's code 341 in the name check and the lookups, its code at the firm at 23-30,
//     the seu número at 139-148, the discount as the sum of 227-239 and 240-252, its rejection
//     texts whatever the occurrence; 06, 10 and 66 settle.
//   - TrendBank: the name checked as bank 237's, the seu número at 31-62, the title's key and nosso
//     número looked up within the return's bank, pledged collection credited on the occurrence's
//     date, rejection texts only for the occurrences "03", "27" and "32"; 06, 15 and 17 settle.
#include "collection_files/retorno/RetornoCnab400.h"
#include "platform/Currency.h"

namespace tulva::cob::retorno {

namespace {

// The rejection texts, transcribed from the firms' tables (Kobold's with their leading tabs).
// One four-character code, whatever the occurrence.
const TabelaMotivos kMotivosKobold = {
    {{0, "0002"}, "Código do registro de detalhe inválido"},
    {{0, "0003"}, "\tCódigo de ocorrência inválido"},
    {{0, "0004"}, "\tCódigo de ocorrência não permitida para esta carteira"},
    {{0, "0005"}, "\tCódigo de ocorrência não numérico"},
    {{0, "0007"}, "\tCódigo da Empresa Inválido"},
    {{0, "0008"}, "\tNosso número inválido"},
    {{0, "0009"}, "\tNosso número duplicado"},
    {{0, "0010"}, "\tCarteira Inválida"},
    {{0, "0016"}, "\tData de vencimento inválida"},
    {{0, "0021"}, "\tEspécie do título inválida"},
    {{0, "0022"}, "\tEspécie do título não permitida para a carteira"},
    {{0, "0024"}, "\tData de emissão inválida"},
    {{0, "0029"}, "\tValor do desconto inválido"},
    {{0, "0031"}, "\tConcessão de desconto já existente"},
    {{0, "0033"}, "\tValor do abatimento inválido"},
    {{0, "0034"}, "\tConcessão de abatimento já existente"},
    {{0, "0038"}, "\tPrazo para protesto inválido"},
    {{0, "0039"}, " \tPedido de protesto não permitido para o título"},
    {{0, "0040"}, "\tTítulo com ordem de protesto emitido"},
    {{0, "0041"}, "\tPedido de cancelamento/sustação para título sem instrução de protesto"},
    {{0, "0060"}, "\tMovimento para título não cadastrado"},
    {{0, "0101"}, "\tCGC ou CPF inválido *"},
    {{0, "0102"}, "\tCEP Inválido *"},
    {{0, "0103"}, "\tNúmero do título não inválido *"},
    {{0, "0104"}, "\tValor do título não informado *"},
    {{0, "0105"}, "\tData de emissão não informada *"},
    {{0, "0106"}, "\tData de vencimento inválida *"},
    {{0, "0107"}, "\tEspécie do título inválida *"},
    {{0, "0108"}, "\tNosso número inválido *"},
    {{0, "0109"}, "\tCódigo do registro de detalhe inválido *"},
    {{0, "0110"}, "\tCódigo de ocorrência inválido *"},
    {{0, "0111"}, "\tSacado com título protestado *"},
    {{0, "0112"}, "\tSacado com cheque devolvido *"},
    {{0, "0113"}, "\tSacado com limite de crédito ultrapassado *"},
    {{0, "0114"}, "\tTítulo com prazo longo *"},
    {{0, "0115"}, "\tCedente com limite de crédito ultrapassado *"},
    {{0, "0116"}, "\tNome do sacado inválido *"},
    {{0, "0150"}, "\tTitulo recusado na operação *"},
    {{0, "9001"}, "\tNome do arquivo inválido *"},
    {{0, "9002"}, "\tIdentificação do registro header inválido *"},
    {{0, "9003"}, "\tCódigo de serviço inválido *"},
    {{0, "9004"}, "\tTamanho do registro inválido *"},
    {{0, "9005"}, "\tCódigo do Cliente no header inválido *"},
    {{0, "9006"}, "\tData da gravação inválida *"},
    {{0, "9007"}, "\tSequencial do registro header inválido *"},
    {{0, "9008"}, "\tCódigo do cliente no registro detalhe inválido *"},
    {{0, "9009"}, "\tSequencial do registro detalhe inválido *"},
    {{0, "9010"}, "\tSequencial do registro trailler inválido *"},
    {{0, "9011"}, "\tRegistro inválido * "},
    {{0, "9012"}, "\tCódigo de barras inválido *"},
    {{0, "9013"}, "\tTítulo já existe com o código informado *"},
    {{0, "9014"}, "\tEmpregado Não Cadastrado *"},
    {{0, "9015"}, "\tNome do Empregado Não Confere *"},
};

// One four-character code, for occurrences "03", "27" and "32".
const TabelaMotivos kMotivosTrendBank = {
    {{0, "0000"}, "Instrução Aprovada"},
    {{0, "0002"}, "Código do Registro de Detalhe Inválido"},
    {{0, "0003"}, "Código de Ocorrência inválido"},
    {{0, "0004"}, "Código de Ocorrência não permitida para esta carteira"},
    {{0, "0005"}, "Código de Ocorrência não numérico"},
    {{0, "0007"}, "Código da empresa inválido"},
    {{0, "0008"}, "Nosso número inválido"},
    {{0, "0009"}, "Nosso número duplicado"},
    {{0, "0010"}, "Carteira inválida"},
    {{0, "0016"}, "Data de vencimento inválida"},
    {{0, "0021"}, "Espécie do título inválida"},
    {{0, "0022"}, "Espécie do título não permitida para a carteira"},
    {{0, "0024"}, "Data de emissão inválida"},
    {{0, "0029"}, "Valor do desconto inválido"},
    {{0, "0031"}, "Concessão de desconto já existente"},
    {{0, "0033"}, "Valor do abatimento inválido"},
    {{0, "0034"}, "Concessão de abatimento já existente"},
    {{0, "0038"}, "Prazo para protesto inválido"},
    {{0, "0039"}, "Pedido de protesto não permitido para o título"},
    {{0, "0040"}, "Título com ordem de protesto emitido"},
    {{0, "0041"}, "Pedido de cancelamento/sustação para título sem instrução de protesto"},
    {{0, "0060"}, "Movimento para título não cadastrado"},
    {{0, "0101"}, "CGC ou CPF inválido"},
    {{0, "0102"}, "CEP inválido"},
    {{0, "0103"}, "Número do título não inválido"},
    {{0, "0104"}, "Valor do título não informado"},
    {{0, "0105"}, "Data de emissão não informada"},
    {{0, "0106"}, "Data de vencimento inválida"},
    {{0, "0107"}, "Espécie do título inválida"},
    {{0, "0108"}, "Nosso número inválido"},
    {{0, "0109"}, "Códido do registro de detalhe inválido"},
    {{0, "0110"}, "Código do ocorrência inválido"},
    {{0, "0111"}, "Sacado com título protestado"},
    {{0, "0112"}, "Sacado com cheque devolvido"},
    {{0, "0113"}, "Sacado com limite de crédito ultrapassado"},
    {{0, "0114"}, "Título com prazo longo"},
    {{0, "0115"}, "Cedente com limite de crédito ultrapassado"},
    {{0, "0116"}, "Nome do sacado inválido"},
    {{0, "0150"}, "Título recusado na operação"},
    {{0, "9001"}, "Nome do arquivo inválido"},
    {{0, "9002"}, "Identificação do registro header inválido"},
    {{0, "9003"}, "Código de serviço inválido"},
    {{0, "9004"}, "Tamanho do registro inválido"},
    {{0, "9005"}, "Código do cliente no header inválido"},
    {{0, "9006"}, "Data de gravação inválida"},
    {{0, "9007"}, "Sequencial do registro header inválido"},
    {{0, "9008"}, "Código do cliente no registro detalhe inválido"},
    {{0, "9009"}, "Sequencial do registro detalhe inválido"},
    {{0, "9010"}, "Sequencial do registro trailler inválido"},
    {{0, "9011"}, "Registro inválido"},
    {{0, "9012"}, "Código de barras inválido"},
    {{0, "9013"}, "Título já existente com o código informado"},
};

const LeituraRegistro kDetalhe = {
    {"CHAVE_CONTA",       31,  40,  numero(SeInvalido::Zero)},
    {"CHAVE_TITULO",      41,  55,  numero(SeInvalido::Zero)},
    {"NOSSO_NUMERO",      63,  72,  aparado()},
    {"CODIGO_OCORRENCIA", 109, 110, numero(SeInvalido::Zero)},
    {"DATA_MOVIMENTO",    111, 116, data("ddMMyy")},
    {"VALOR_PAGO",        253, 265, centavos()},
    {"DATA_CREDITO",      279, 284, data("ddMMyy")},
    {"MOTIVO",            302, 305, texto()},
    {"LINHA",             395, 400, numero(SeInvalido::Zero)},
};

MembroCnab400 Membro(const char16_t* exportacao, LeituraRegistro detalhe, const TabelaMotivos& motivos)
{
    MembroCnab400 m;
    m.linha = LinhaDoIndice(exportacao);
    m.bancoDe = m.bancoAte = 0;
    m.leituraDetalhe = std::move(detalhe);
    m.motivos = motivos;
    return m;
}

const ImportadorRetorno& Kobold()
{
    static const ImportadorRetorno i = [] {
        MembroCnab400 m = Membro(u"ex_importa_retorno_cobranca_kobold",
                                 kDetalhe.trocando({
                                     {"IDENTIFICACAO_EMPRESA_BANCO", 23,  30,  aparado()},
                                     {"SEU_NUMERO",                  139, 148, aparado()},
                                     {"DESCONTO",                    227, 239, centavos()},
                                     {"DESCONTO_2",                  240, 252, centavos()},
                                 }),
                                 kMotivosKobold);
        m.textoMotivos = [](const ItemLido& i, const TabelaMotivos& tabela) {
            return TextoMotivoUnico(i.texto(QStringLiteral("MOTIVO")), 0, tabela);
        };
        m.ajusta = [](ImportacaoRetorno&, ItemLido& i) {
            i.item["VALOR_DESCONTO"] = QVariant::fromValue(i.valor(QStringLiteral("DESCONTO")).value<platform::Currency>() +
                                                           i.valor(QStringLiteral("DESCONTO_2")).value<platform::Currency>());
        };
        m.liquida = LiquidaNasOcorrencias({6, 10, 66});
        return ImportadorCnab400(m);
    }();
    return i;
}

const ImportadorRetorno& TrendBank()
{
    static const ImportadorRetorno i = [] {
        MembroCnab400 m = Membro(u"ex_importa_retorno_cobranca_trend_bank",
                                 kDetalhe.trocando({
                                     {"SEU_NUMERO", 31,  62,  aparado()},
                                     {"OCORRENCIA", 109, 110, aparado()},
                                 }),
                                 kMotivosTrendBank);
        m.textoMotivos = [](const ItemLido& i, const TabelaMotivos& tabela) {
            const QString ocorrencia = i.texto(QStringLiteral("OCORRENCIA"));
            return ocorrencia == u"03" || ocorrencia == u"27" || ocorrencia == u"32"
                       ? TextoMotivoUnico(i.texto(QStringLiteral("MOTIVO")), 0, tabela)
                       : QStringLiteral("");
        };
        // Pledged collection is credited on the occurrence's date (no date when it has none).
        m.ajusta = [](ImportacaoRetorno&, ItemLido& i) {
            if (i.cobrancaCaucionada == 1) CreditoCobrancaCaucionada(i.item, QString());
        };
        m.liquida = LiquidaNasOcorrencias({6, 15, 17});
        return ImportadorCnab400(m);
    }();
    return i;
}

} // namespace

void importa_retorno_cobranca_kobold(ImportacaoRetorno& f) { ImportaRetorno(f, Kobold()); }

void importa_retorno_cobranca_trend_bank(ImportacaoRetorno& f)
{
    // The firm's files give no bank to look a nosso número up by: the return's bank is the one.
    ImportadorRetorno trendBank = TrendBank();
    trendBank.bancoTitulos = f.retorno().codigoBanco;
    ImportaRetorno(f, trendBank);
}

} // namespace tulva::cob::retorno

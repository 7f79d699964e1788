// Prosper (638), Unibanco (409) and Rural (453) return importers: the standard CNAB 400 placement
// of the company's fields, each bank with its nosso número, identification, charges and credit
// date, and its own way of reporting reasons: Prosper's codes without texts, Unibanco's codes of
// one table, Rural's sixty-one error flags.
#include "collection_files/retorno/RetornoCnab400.h"

namespace tulva::cob::retorno {

namespace {

// Unibanco's reasons, whatever the occurrence.
const TabelaMotivos kMotivosUnibanco = {
    {{kTodaOcorrencia, "05"}, "Tipo de transação / código do movimento inválido"},
    {{kTodaOcorrencia, "07"}, "Agência / conta e dígito inválido"},
    {{kTodaOcorrencia, "08"}, "Nosso número inválido"},
    {{kTodaOcorrencia, "09"}, "Nosso número duplicado"},
    {{kTodaOcorrencia, "10"}, "Carteira inválida"},
    {{kTodaOcorrencia, "11"}, "Forma de cadastramento do título inválida (Cliente não é troca de fitas)"},
    {{kTodaOcorrencia, "12"}, "Tipo de documento inválido"},
    {{kTodaOcorrencia, "13"}, "Identificação de emissão de bloqueto inválido"},
    {{kTodaOcorrencia, "15"}, "Características cobrança incompatível"},
    {{kTodaOcorrencia, "16"}, "Data de vencimento inválida"},
    {{kTodaOcorrencia, "18"}, "Vencimento fora do prazo de operação"},
    {{kTodaOcorrencia, "20"}, "Valor do título inválido"},
    {{kTodaOcorrencia, "21"}, "Espécie do título inválida"},
    {{kTodaOcorrencia, "23"}, "Aceite Inválido"},
    {{kTodaOcorrencia, "24"}, "Data da emissão inválida"},
    {{kTodaOcorrencia, "26"}, "Código de juros de mora inválido"},
    {{kTodaOcorrencia, "27"}, "Valor/taxa juros de mora inválido"},
    {{kTodaOcorrencia, "30"}, "Desconto a conceder não confere"},
    {{kTodaOcorrencia, "32"}, "Valor do IOF inválido"},
    {{kTodaOcorrencia, "33"}, "Valor do abatimento inválido"},
    {{kTodaOcorrencia, "34"}, "Valor do abatimento maior ou igual ao valor do título"},
    {{kTodaOcorrencia, "35"}, "Abatimento a conceder não confere"},
    {{kTodaOcorrencia, "36"}, "Abatimento já concedido"},
    {{kTodaOcorrencia, "37"}, "Código para protesto inválido"},
    {{kTodaOcorrencia, "38"}, "Prazo para protesto inválido"},
    {{kTodaOcorrencia, "39"}, "Pedido de protesto não permitido para o título"},
    {{kTodaOcorrencia, "41"}, "Pedido de cancelamento/sustação de protesto para títulos sem instrução de protesto"},
    {{kTodaOcorrencia, "42"}, "Código para baixa/devolução inválida"},
    {{kTodaOcorrencia, "43"}, "Prazo para baixa/devolução inválida"},
    {{kTodaOcorrencia, "44"}, "Código da moeda inválida"},
    {{kTodaOcorrencia, "46"}, "Tipo/Número de inscrição inválido"},
    {{kTodaOcorrencia, "48"}, "CEP inválido"},
    {{kTodaOcorrencia, "53"}, "Tipo/Número de inscrição do sacador/avalista inválidos"},
    {{kTodaOcorrencia, "57"}, "Código da Multa inválido"},
    {{kTodaOcorrencia, "58"}, "Data da multa inválida"},
    {{kTodaOcorrencia, "60"}, "Movimento pata título não cadastrado"},
    {{kTodaOcorrencia, "61"}, "Agência encarregada da cobrança inválida / Banco depositário é banco correspondente"},
    {{kTodaOcorrencia, "99"}, "Outros Motivos"},
};

// Rural's error flags by their number (flag n at position 333 + n); the flags not listed have no
// text.
const TabelaMotivos kFlagsRural = {
    {{kTodaOcorrencia, "1"}, "CÓDIGO MOEDA INVÁLIDO"},
    {{kTodaOcorrencia, "2"}, "CÓDIGO MOEDA INVÁLIDO PARA SEGURO - REAIS"},
    {{kTodaOcorrencia, "3"}, "CÓDIGO MOEDA / MORA INCONSISTENTES"},
    {{kTodaOcorrencia, "4"}, "VALOR EM REAIS - MORA EM MOEDA"},
    {{kTodaOcorrencia, "5"}, "PROIBIDO PROTESTAR - TÍTULO NÃO VENCIDO"},
    {{kTodaOcorrencia, "6"}, "ESPÉCIE DOCUMENTO INVÁLIDA"},
    {{kTodaOcorrencia, "7"}, "ESPÉCIE DOCUMENTO INEXISTENTE"},
    {{kTodaOcorrencia, "8"}, "TIPO DE OPERAÇÃO INV. P/ SEGUROS C/ IOS"},
    {{kTodaOcorrencia, "9"}, "TIPO DE OPERAÇÃO INEXISTENTE"},
    {{kTodaOcorrencia, "10"}, "CONTRATO PROIBIDO PARA ESTA CARTEIRA"},
    {{kTodaOcorrencia, "11"}, "FALTA NÚMERO DO CONTRATO"},
    {{kTodaOcorrencia, "12"}, "PROIBIDO INFORMAR TIPO DE CONTA"},
    {{kTodaOcorrencia, "13"}, "TIPO DE CONTA DO CONTRATO INEXISTENTE"},
    {{kTodaOcorrencia, "14"}, "DÍGITO DO CONTRATO NÃO CONFERE"},
    {{kTodaOcorrencia, "15"}, "CONTRATO INEXISTENTE"},
    {{kTodaOcorrencia, "16"}, "DATA DA EMISSÃO INVÁLIDA"},
    {{kTodaOcorrencia, "17"}, "VALOR DO TÍTULO INVÁLIDO"},
    {{kTodaOcorrencia, "18"}, "DATA VENCIMENTO INVÁLIDA"},
    {{kTodaOcorrencia, "19"}, "DATA DE VENCIMENTO ANTERIOR À EMISSÃO"},
    {{kTodaOcorrencia, "20"}, "FALTA VENCIMENTO DESCONTO"},
    {{kTodaOcorrencia, "21"}, "DATA VENCIMENTO DESCONTO INVÁLIDA"},
    {{kTodaOcorrencia, "22"}, "DATA DESCONTO POSTERIOR AO VENCIMENTO"},
    {{kTodaOcorrencia, "23"}, "FALTA VALOR DESCONTO"},
    {{kTodaOcorrencia, "25"}, "BANCO/AGÊNCIA COBRADOR INEXISTENTE"},
    {{kTodaOcorrencia, "27"}, "VALOR/TAXA DE MORA MUITO ALTO"},
    {{kTodaOcorrencia, "28"}, "FALTA CEP, BANCO E AGÊNCIA COBRADOR"},
    {{kTodaOcorrencia, "29"}, "FALTA NOME DO SACADO"},
    {{kTodaOcorrencia, "30"}, "FALTA ENDEREÇO"},
    {{kTodaOcorrencia, "31"}, "FALTA CIDADE"},
    {{kTodaOcorrencia, "32"}, "FALTA ESTADO"},
    {{kTodaOcorrencia, "33"}, "ESTADO INVÁLIDO"},
    {{kTodaOcorrencia, "34"}, "FALTA CPF/CGC DO SACADO"},
    {{kTodaOcorrencia, "35"}, "FALTA NUMERAÇÃO - BLOQUETE CLIENTE"},
    {{kTodaOcorrencia, "36"}, "TÍTULO PRÉ-NUMERADO JÁ EXISTENTE"},
    {{kTodaOcorrencia, "37"}, "DÍGITO NOSSO NÚMERO NÃO CONFERE"},
    {{kTodaOcorrencia, "38"}, "SERVIÇO INVÁLIDO"},
    {{kTodaOcorrencia, "39"}, "REGISTRO 2 - MENSAGEM INVÁLIDO OU INEXIST."},
    {{kTodaOcorrencia, "40"}, "DÍGITO DO CLIENTE /CONTRATO COM ERRO"},
    {{kTodaOcorrencia, "42"}, "TÍTULO INEXISTENTE"},
    {{kTodaOcorrencia, "43"}, "TÍTULO LIQUIDADO"},
    {{kTodaOcorrencia, "44"}, "TÍTULO NÃO PODE SER BAIXADO"},
    {{kTodaOcorrencia, "45"}, "VALOR NOMINAL INCORRETO"},
    {{kTodaOcorrencia, "47"}, "FALTA TIPO DE CONTA DO CONTRATO"},
    {{kTodaOcorrencia, "48"}, "CPF/CNPJ DO SACADOR COM ERRO"},
    {{kTodaOcorrencia, "49"}, "CPF/CNPJ DO SACADOR IGUAL CPF/CNPJ DO CEDENTE"},
    {{kTodaOcorrencia, "50"}, "CPF/CNPJ DO SACADOR IGUAL CPF/CNPJ DO SACADO"},
    {{kTodaOcorrencia, "52"}, "VALOR ABATIMENTO INVÁLIDO"},
    {{kTodaOcorrencia, "55"}, "FALTA TIPO DE PESSOA PARA ALTERAR CGC/CPF"},
    {{kTodaOcorrencia, "56"}, "CPF/CNPJ DO SACADO COM ERRO"},
    {{kTodaOcorrencia, "59"}, "ACEITE INVÁLIDO PARA ESPÉCIE DOCUMENTO"},
    {{kTodaOcorrencia, "60"}, "ALTERAÇÃO PRAZO PROTESTO INVÁLIDO"},
    {{kTodaOcorrencia, "61"}, "DEPOSITÁRIA NÃO CADASTRADA"},
};

// Prosper's detail but its company code, which the others change. The credit date repeats the
// occurrence's.
const LeituraRegistro kDetalhe = DetalhePadrao400().trocando({
    {"IDENTIFICACAO_EMPRESA_BANCO", 18,  29,  aparado()},
    {"NOSSO_NUMERO",                63,  74,  aparado()},
    {"DATA_CREDITO",                111, 116, data("ddMMyy")},
    {"VALOR_DESPESA",               176, 188, centavos()},
    {"MOTIVOS",                     378, 385, texto()},
});

// Prosper's codes have no texts: on a refused entry (occurrence 3) the codes themselves, joined,
// so that the user sees what the bank said; nothing on any other occurrence.
QString MotivosProsper(const ItemLido& i, const TabelaMotivos&)
{
    if (i.numero(QStringLiteral("CODIGO_OCORRENCIA")) != 3) return QStringLiteral("");
    const QString aparado = i.texto(QStringLiteral("MOTIVOS")).trimmed();
    QStringList codigos;
    for (qsizetype k = 0; k < aparado.size(); k += 2) {
        const QString codigo = aparado.mid(k, 2).trimmed();
        if (!codigo.isEmpty()) codigos << codigo;
    }
    return codigos.join(u", ");
}

// Rural's flags in ascending order: each "1" whose flag has a text adds it.
QString MotivosRural(const ItemLido& i, const TabelaMotivos& tabela)
{
    const QString flags = i.texto(QStringLiteral("MOTIVOS"));
    QString texto = QStringLiteral("");
    for (qsizetype n = 1; n <= flags.size(); ++n) {
        if (flags[n - 1] != u'1') continue;
        const auto t = tabela.find({kTodaOcorrencia, QString::number(n)});
        if (t == tabela.end()) continue;
        if (!texto.isEmpty()) texto += QStringLiteral(", ");
        texto += t->second;
    }
    return texto;
}

MembroCnab400 Prosper()
{
    MembroCnab400 m;
    m.linha = LinhaDoIndice(u"ex_importa_retorno_cobranca_prosper");
    m.leituraDetalhe = kDetalhe.trocando({{"CODIGO_EMPRESA_BANCO", 18, 29, numero(SeInvalido::Zero)}});
    m.textoMotivos = MotivosProsper;
    return m;
}

// Unibanco: no company code; the charges of two fields; three reason codes of one table.
MembroCnab400 Unibanco()
{
    MembroCnab400 m;
    m.linha = LinhaDoIndice(u"ex_importa_retorno_cobranca_unibanco");
    m.leituraDetalhe = kDetalhe.trocando({
        {"IDENTIFICACAO_EMPRESA_BANCO", 18,  28,  aparado()},
        {"NOSSO_NUMERO",                63,  72,  aparado()},
        {"VALOR_DESPESA",               176, 188, centavos()},
        {"DESPESA_OUTRAS",              189, 201, centavos()},
        {"MOTIVOS",                     380, 385, texto()},
    });
    m.motivos = kMotivosUnibanco;
    m.textoMotivos = MotivosDeTodaOcorrencia();
    m.ajusta = [](ImportacaoRetorno&, ItemLido& i) {
        SomaValores(i, QStringLiteral("VALOR_DESPESA"), {QStringLiteral("VALOR_DESPESA"), QStringLiteral("DESPESA_OUTRAS")});
    };
    return m;
}

// Rural: no company code; the credit date of its own; sixty-one error flags.
MembroCnab400 Rural()
{
    MembroCnab400 m;
    m.linha = LinhaDoIndice(u"ex_importa_retorno_cobranca_rural");
    m.leituraDetalhe = kDetalhe.trocando({
        {"IDENTIFICACAO_EMPRESA_BANCO", 18,  31,  aparado()},
        {"NOSSO_NUMERO",                63,  69,  aparado()},
        {"DATA_CREDITO",                296, 301, data("ddMMyy")},
        {"MOTIVOS",                     334, 394, texto()},
    });
    m.motivos = kFlagsRural;
    m.textoMotivos = MotivosRural;
    return m;
}

} // namespace

void importa_retorno_cobranca_prosper(ImportacaoRetorno& f)
{
    static const ImportadorRetorno importador = ImportadorCnab400(Prosper());
    ImportaRetorno(f, importador);
}

void importa_retorno_cobranca_unibanco(ImportacaoRetorno& f)
{
    static const ImportadorRetorno importador = ImportadorCnab400(Unibanco());
    ImportaRetorno(f, importador);
}

void importa_retorno_cobranca_rural(ImportacaoRetorno& f)
{
    static const ImportadorRetorno importador = ImportadorCnab400(Rural());
    ImportaRetorno(f, importador);
}

} // namespace tulva::cob::retorno

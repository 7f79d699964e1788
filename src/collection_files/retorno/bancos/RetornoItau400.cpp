// The Itaú-layout CNAB 400 return importers: Itaú's layout of January 2000, and UBS Pactual,
// Voiter and Pine, which read Itaú's positions with their own differences.
#include "collection_files/retorno/RetornoCnab400.h"

#include "platform/Currency.h"

namespace tulva::cob::retorno {

namespace {

// The reason tables, as the banks publish them (texts, blanks and dashes as they stand).

// Itaú and UBS Pactual: occurrence 3 (entry rejected), 17 (change of data rejected) and 16
// (instruction rejected); any other occurrence has no reason texts.
const TabelaMotivos kMotivosItau = {
    {{3, "03"}, "NÃO FOI POSSÍVEL ATRIBUIR A AGÊNCIA PELO CEP OU CEP INVÁLIDO"},
    {{3, "04"}, "SIGLA DO ESTADO INVÁLIDA"},
    {{3, "05"}, "PRAZO DA OPERAÇÃO MENOR QUE PRAZO MÍNIMO OU MAIOR QUE O MÁXIMO"},
    {{3, "07"}, "VALOR DO TÍTULO MAIOR QUE 10.000.000,00"},
    {{3, "08"}, "NOME DO SACADO NÃO INFORMADO OU DESLOCADO "},
    {{3, "09"}, "AGÊNCIA/CONTA ENCERRADA "},
    {{3, "10"}, "LOGRADOURO NÃO INFORMADO OU DESLOCADO"},
    {{3, "11"}, "CEP NÃO NUMÉRICO"},
    {{3, "12"}, "SACADOR/AVALISTA NOME NÃO INFORMADO OU DESLOCADO (BANCOS CORRESPONDENTES)"},
    {{3, "13"}, "CEP INCOMPATÍVEL COM A SIGLA DO ESTADO"},
    {{3, "14"}, "NOSSO NÚMERO JÁ REGISTRADO NO CADASTRO DO BANCO OU FORA DA FAIXA"},
    {{3, "15"}, "NOSSO NÚMERO EM DUPLICIDADE NO MESMO MOVIMENTO"},
    {{3, "18"}, "DATA DE ENTRADA INVÁLIDA PARA OPERAR COM ESTA CARTEIRA"},
    {{3, "19"}, "OCORRÊNCIA INVÁLIDA"},
    {{3, "21"}, "AG. COBRADORA"},
    {{3, "22"}, "CARTEIRA NÃO PERMITIDA (NECESSÁRIO CADASTRAR FAIXA LIVRE)"},
    {{3, "27"}, "CGC DO CEDENTE INAPTO"},
    {{3, "29"}, "CATEGORIA DA CONTA INVÁLIDA "},
    {{3, "35"}, "IOF MAIOR QUE 5%"},
    {{3, "36"}, "QUANTIDADE DE MOEDA INCOMPATÍVEL COM VALOR DO TÍTULO"},
    {{3, "37"}, "NÃO NUMÉRICO OU IGUAL A ZEROS"},
    {{3, "42"}, "NOSSO NÚMERO FORA DE FAIXA"},
    {{3, "52"}, "EMPRESA NÃO ACEITA BANCO CORRESPONDENTE"},
    {{3, "53"}, "EMPRESA NÃO ACEITA BANCO CORRESPONDENTE  - COBRANÇA MENSAGEM"},
    {{3, "54"}, "BANCO CORRESPONDENTE - TÍTULO COM VENCIMENTO INFERIOR A 15 DIAS"},
    {{3, "55"}, "CEP NÃO PERTENCE A DEPOSITÁRIA INFORMADA"},
    {{3, "56"}, "VENCTO SUPERIOR A 180 DIAS DA DATA DE ENTRADA"},
    {{3, "57"}, "CEP SÓ DEPOSITÁRIA BCO DO BRASIL COM VENCTO INFERIOR A 8 DIAS"},
    {{3, "60"}, "VALOR DO ABATIMENTO INVÁLIDO"},
    {{3, "61"}, "JUROS DE MORA MAIOR QUE O PERMITIDO"},
    {{3, "62"}, "VALOR DO DESCONTO MAIOR QUE O VALOR DO TÍTULO"},
    {{3, "63"}, "IMPORTÂNCIA POR DIA DE DESCONTO NÃO PERMITIDO"},
    {{3, "64"}, "DATA DE EMISSÃO DO TÍTULO INVÁLIDA (VENDOR)"},
    {{3, "65"}, "TAXA INVÁLIDA (VENDOR)"},
    {{3, "66"}, "INVALIDA/FORA DE PRAZO DE OPERAÇÃO (MÍNIMO OU MÁXIMO)"},
    {{3, "67"}, "VALOR DO TÍTULO/QUANTIDADE DE MOEDA INVÁLIDO"},
    {{3, "68"}, "CARTEIRA INVÁLIDA"},
    {{3, "98"}, "REGISTRO MENSAGEM SEM FLASH CADASTRADO OU FLASH INFORMADO DIFERENTE DO CADASTRADO"},
    {{3, "99"}, "CONTA DE COBRANÇA COM FLASH CADASTRADO E SEM REGISTRO DE MENSAGEM CORRESPONDENTE"},
    {{3, "91"}, "DAC AGÊNCIA / CONTA CORRENTE INVÁLIDO"},
    {{3, "92"}, "DAC AGÊNCIA/CONTA/CARTEIRA/NOSSO NÚMERO INVÁLIDO"},
    {{3, "93"}, "SIGLA ESTADO INVÁLIDA"},
    {{3, "94"}, "SIGLA ESTADO INCOMPATÍVEL COM CEP DO SACADO"},
    {{3, "95"}, "CEP DO SACADO NÃO NUMÉRICO OU INVÁLIDO"},
    {{3, "96"}, "ENDEREÇO / NOME / CIDADE SACADO INVÁLIDO"},
    {{17, "02"}, "AGÊNCIA COBRADORA INVÁLIDA OU COM O MESMO CONTEÚDO"},
    {{17, "04"}, "SIGLA DO ESTADO INVÁLIDA"},
    {{17, "05"}, "DATA DE VENCIMENTO INVÁLIDA OU COM O MESMO CONTEÚDO"},
    {{17, "06"}, "VALOR DO TÍTULO COM OUTRA ALTERAÇÃO SIMULTÂNEA"},
    {{17, "08"}, "NOME DO SACADO COM O MESMO CONTEÚDO"},
    {{17, "09"}, "AGÊNCIA/CONTA INCORRETA"},
    {{17, "11"}, "CEP INVÁLIDO "},
    {{17, "13"}, "SEU NÚMERO COM O MESMO CONTEÚDO "},
    {{17, "16"}, "ABATIMENTO/ALTERAÇÃO DO VALOR DO TÍTULO OU SOLICITAÇÃO DE BAIXA BLOQUEADA"},
    {{17, "21"}, "AGÊNCIA COBRADORA NÃO CONSTA NO CADASTRO DE DEPOSITÁRIA OU EM ENCERRAMENTO "},
    {{17, "53"}, "INSTRUÇÃO COM O MESMO CONTEÚDO"},
    {{17, "54"}, "DATA VENCIMENTO PARA BANCOS CORRESPONDENTES INFERIOR AO ACEITO PELO BANCO"},
    {{17, "55"}, "ALTERAÇÕES IGUAIS PARA O MESMO CONTROLE (AGÊNCIA/CONTA/CARTEIRA/NOSSO NÚMERO)"},
    {{17, "56"}, "CGC/CPF INVÁLIDO NÃO NUMÉRICO OU ZERADO"},
    {{17, "57"}, "PRAZO DE VENCIMENTO INFERIOR A 15 DIAS"},
    {{17, "60"}, "VALOR DE IOF - ALTERAÇÃO NÃO PERMITIDA PARA CARTEIRAS DE N.S. - MOEDA VARIÁVEL"},
    {{17, "61"}, "TÍTULO JÁ BAIXADO OU LIQUIDADO OU NÃO EXISTE TÍTULO CORRESPONDENTE NO SISTEMA"},
    {{17, "66"}, "ALTERAÇÃO NÃO PERMITIDA PARA CARTEIRAS DE NOTAS DE SEGUROS - MOEDA VARIÁVEL"},
    {{17, "81"}, "ALTERAÇÃO BLOQUEADA - TÍTULO COM PROTESTO"},
    {{16, "01"}, "INSTRUÇÃO/OCORRÊNCIA NÃO EXISTENTE"},
    {{16, "06"}, "NOSSO NÚMERO IGUAL A ZEROS "},
    {{16, "09"}, "CGC/CPF  DO SACADOR/AVALISTA INVÁLIDO "},
    {{16, "10"}, "VALOR DO ABATIMENTO IGUAL OU MAIOR QUE O VALOR DO TÍTULO"},
    {{16, "14"}, "REGISTRO EM DUPLICIDADE"},
    {{16, "15"}, "CGC/CPF INFORMADO SEM NOME DO SACADOR/AVALISTA"},
    {{16, "21"}, "TÍTULO NÃO REGISTRADO NO SISTEMA"},
    {{16, "22"}, "TÍTULO BAIXADO OU LIQUIDADO"},
    {{16, "23"}, "INSTRUÇÃO NÃO ACEITA POR TER SIDO EMITIDO ÚLTIMO AVISO AO SACADO"},
    {{16, "24"}, "INSTRUÇÃO INCOMPATÍVEL - EXISTE INSTRUÇÃO DE PROTESTO PARA O TÍTULO"},
    {{16, "25"}, "INSTRUÇÃO INCOMPATÍVEL - NÃO EXISTE INSTRUÇÃO DE PROTESTO PARA O TÍTULO"},
    {{16, "26"}, "INSTRUÇÃO NÃO ACEITA POR TER SIDO EMITIDO ÚLTIMO AVISO AO SACADO"},
    {{16, "27"}, "INSTRUÇÃO NÃO ACEITA POR NÃO TER SIDO EMITIDA A ORDEM DE PROTESTO AO CARTÓRIO  "},
    {{16, "28"}, "JÁ EXISTE UMA MESMA INSTRUÇÃO CADASTRADA ANTERIORMENTE PARA O TÍTULO"},
    {{16, "29"}, "VALOR LÍQUIDO + VALOR DO ABATIMENTO DIFERENTE DO VALOR DO TÍTULO REGISTRADO, OU VALOR DO ABATIMENTO MAIOR QUE 90% DO VALOR DO TÍTULO"},
    {{16, "30"}, "EXISTE UMA INSTRUÇÃO DE NÃO PROTESTAR ATIVA PARA O TÍTULO"},
    {{16, "31"}, "EXISTE UMA OCORRÊNCIA DO SACADO QUE BLOQUEIA A INSTRUÇÃO"},
    {{16, "32"}, "DEPOSITÁRIA DO TÍTULO = 9999 OU CARTEIRA NÃO ACEITA PROTESTO"},
    {{16, "33"}, "ALTERAÇÃO DE VENCIMENTO IGUAL À REGISTRADA NO SISTEMA OU QUE TORNA O TÍTULO VENCIDO"},
    {{16, "34"}, "INSTRUÇÃO DE EMISSÃO DE AVISO DE COBRANÇA PARA TÍTULO VENCIDO ANTES DO VENCIMENTO "},
    {{16, "35"}, "SOLICITAÇÃO DE CANCELAMENTO DE INSTRUÇÃO INEXISTENTE"},
    {{16, "36"}, "TÍTULO SOFRENDO ALTERAÇÃO DE CONTROLE (AGÊNCIA/CONTA/CARTEIRA/NOSSO NÚMERO)"},
    {{16, "37"}, "INSTRUÇÃO NÃO PERMITIDA PARA A CARTEIRA "},
};

// Voiter: occurrence 3 only.
const TabelaMotivos kMotivosVoiter = {
    {{3, "55"}, "CEP irregular"},
    {{3, "56"}, "CPF/CNPJ do sacado inválido"},
    {{3, "57"}, "Sacador/avalista inválido"},
    {{3, "58"}, "Código ocorrência inválido"},
    {{3, "59"}, "Nosso número inválido"},
    {{3, "60"}, "Carteira inválida"},
    {{3, "61"}, "Data de vencimento inválida"},
    {{3, "62"}, "Valor do título invalido"},
    {{3, "63"}, "Data emissão invalida"},
    {{3, "64"}, "Prazo protesto invalido"},
    {{3, "65"}, "Entrada título já cadastrado"},
    {{3, "66"}, "Movimento de título não cadastrado"},
    {{3, "67"}, "Valor de abatimento invalido"},
    {{3, "71"}, "Instrução inválida"},
};

// Pine: one table, whatever the occurrence (held under occurrence 0); it names the bank's
// occurrence kinds.
const TabelaMotivos kMotivosPine = {
    {{0, "02"}, "ENTRADA CONFIRMADA"},
    {{0, "03"}, "TRANSAÇÃO REJEITADA"},
    {{0, "04"}, "TRANSF. DE CARTEIRA (ENTRADA)"},
    {{0, "05"}, "TRANSF. DE CARTEIRA (BAIXA)"},
    {{0, "06"}, "LIQUIDAÇÃO NORMAL"},
    {{0, "07"}, "LIQUIDAÇÃO POR CONTA"},
    {{0, "08"}, "LIQUIDAÇÃO POR SALDO"},
    {{0, "09"}, "BAIXA AUTOMÁTICA"},
    {{0, "10"}, "BAIXA POR INSTRUÇÃO"},
    {{0, "11"}, "EM SER"},
    {{0, "12"}, "ABATIMENTO CONCEDIDO"},
    {{0, "13"}, "ABATIMENTO CANCELADO"},
    {{0, "14"}, "VENCIMENTO ALTERADO"},
    {{0, "15"}, "LIQUIDAÇÃO EM CARTÓRIO"},
    {{0, "16"}, "LIQUIDAÇÃO POR COMPENSAÇÃO"},
    {{0, "17"}, "OUTRAS LIQUIDAÇÕES"},
    {{0, "18"}, "JUROS DISPENSADOS"},
    {{0, "19"}, "TARIFAS BANCÁRIAS"},
    {{0, "20"}, "OUTRAS BAIXAS"},
    {{0, "21"}, "BAIXA POR PROTESTO"},
    {{0, "22"}, "ENTRADA POR TRANSFERÊNCIA"},
    {{0, "23"}, "CAMPO ESPECIAL ALTERADO"},
    {{0, "24"}, "CONFIRM. RECEBE INSTR NÃO PROTESTAR"},
    {{0, "25"}, "ENVIADO PARA CARTÓRIO"},
    {{0, "26"}, "PROTESTO SUSTADO"},
    {{0, "27"}, "PROTESTO NÃO SUSTADO"},
    {{0, "28"}, "PROTESTO DEVOLVIDO PARA CARTÓRIO"},
    {{0, "29"}, "DÉBITO DE CUSTOS CARTORIAIS"},
    {{0, "30"}, "BAIXA POR TRANSFERÊNCIA"},
    {{0, "31"}, "ENTRADA DE SUSTAÇÃO DE PROTESTO"},
    {{0, "33"}, "ENTRADA DE PEDIDO DE PROTESTO"},
    {{0, "34"}, "EMISSÃO DE CARTA DE PROTESTO"},
    {{0, "49"}, "PEDIDO DE BAIXA ACEITADO"},
    {{0, "50"}, "PEDIDO DE BAIXA REJEITADO"},
    {{0, "51"}, "PEDIDO DE ALTERAÇÃO REJEITADO"},
    {{0, "52"}, "PEDIDO DE ALTERAÇÃO ACATADO"},
    {{0, "86"}, "PAGAMENTO"},
    {{0, "87"}, "COBRANÇA PARCIAL"},
    {{0, "88"}, "PAGAMENTO APÓS A BAIXA"},
    {{0, "98"}, "AMORTIZAÇÕES"},
    {{0, "99"}, "OUTROS"},
};

// Itaú's detail record as every member reads it. The company's control field (38/25) carries the
// account key and the title key the remittance wrote.
const LeituraRegistro kDetalhe = {
    {"IDENTIFICACAO_EMPRESA_BANCO", 18,  29,  aparado()},
    {"CHAVE_CONTA",                 38,  47,  numero(SeInvalido::Zero)},
    {"CHAVE_TITULO",                48,  62,  numero(SeInvalido::Zero)},
    {"NOSSO_NUMERO",                63,  70,  aparado()},
    {"CODIGO_OCORRENCIA",           109, 110, numero(SeInvalido::Zero)},
    {"DATA_MOVIMENTO",              111, 116, data("ddMMyy")}, // zeros or blanks: empty
    {"SEU_NUMERO",                  117, 126, aparado()},
    {"VALOR_DESPESA",               176, 188, centavos()}, // letters among the digits refuse the record
    {"VALOR_PAGO",                  254, 266, centavos()},
    {"DATA_CREDITO",                296, 301, data("ddMMyy")},
    {"MOTIVOS",                     378, 385, texto()},
    {"LINHA",                       395, 400, numero(SeInvalido::Zero)}, // the record's own number
};

// Itaú and Voiter also read the account number, the discount and the operation date.
const LeituraRegistro kDetalheItau = kDetalhe.trocando({
    {"NUMERO_CONTA",   24,  28,  numero(SeInvalido::Zero)},
    {"DATA_OPERACAO",  111, 116, data("ddMMyy")},
    {"VALOR_DESCONTO", 241, 253, centavos()},
});

// Pine's own positions for the identification, the nosso número, the charges, the credit date and
// the reasons.
const LeituraRegistro kDetalhePine = kDetalhe.trocando({
    {"IDENTIFICACAO_EMPRESA_BANCO", 18,  37,  aparado()},
    {"NOSSO_NUMERO",                63,  76,  aparado()},
    {"VALOR_DESPESA",               189, 201, centavos()},
    {"DATA_CREDITO",                386, 391, data("ddMMyy")},
    {"MOTIVOS",                     302, 351, texto()},
});

const QString kTituloNaoRegistrado = QStringLiteral("TÍTULO NÃO REGISTRADO NO SISTEMA");

MembroCnab400 Membro(const char* exportacao, const LeituraRegistro& detalhe, const TabelaMotivos& motivos)
{
    MembroCnab400 m;
    m.linha = LinhaDoIndice(QString::fromLatin1(exportacao));
    m.leituraDetalhe = detalhe;
    m.motivos = motivos;
    return m;
}

MembroCnab400 Itau()
{
    MembroCnab400 m = Membro("ex_importa_retorno_cobranca_itau_jan00", kDetalheItau, kMotivosItau);
    m.ajusta = [](ImportacaoRetorno& f, ItemLido& i) {
        PagoComDespesas(i);
        // An instruction refused for a title the bank does not know: the user is told to check
        // it before processing, in the return's error list.
        if (i.item.numero("CODIGO_OCORRENCIA") == 16
            && i.item.texto("MOTIVO_REJEICAO").startsWith(kTituloNaoRegistrado))
            f.avisos.push_back({int(i.item.numero("LINHA")),
                                QStringLiteral("Instrução Rejeitada! Verifique se ela foi registrada no Banco e em "
                                               "caso afirmativo, corrija antes de Processar! ")});
    };
    return m;
}

MembroCnab400 UbsPactual()
{
    MembroCnab400 m = Membro("ex_importa_retorno_cobranca_ubspactual", kDetalhe, kMotivosItau);
    // Pledged collection credited on the occurrence date.
    m.ajusta = [](ImportacaoRetorno&, ItemLido& i) {
        if (i.cobrancaCaucionada == 1) CreditoCobrancaCaucionada(i.item, QString());
    };
    // Liquidation (06) and liquidation by balance (08) settle the title.
    m.liquida = LiquidaNasOcorrencias({6, 8});
    return m;
}

MembroCnab400 Voiter()
{
    MembroCnab400 m = Membro("ex_importa_retorno_cobranca_voiter", kDetalheItau, kMotivosVoiter);
    m.ajusta = [](ImportacaoRetorno&, ItemLido& i) { PagoComDespesas(i); };
    return m;
}

MembroCnab400 Pine()
{
    MembroCnab400 m = Membro("ex_importa_retorno_cobranca_pine", kDetalhePine, kMotivosPine);
    m.textoMotivos = [](const ItemLido& i, const TabelaMotivos& tabela) {
        return TextoMotivos(i.texto(QStringLiteral("MOTIVOS")), 0, tabela);
    };
    // Pledged collection credited on the occurrence date.
    m.ajusta = [](ImportacaoRetorno&, ItemLido& i) {
        if (i.cobrancaCaucionada == 1) CreditoCobrancaCaucionada(i.item, QString());
    };
    return m;
}

} // namespace

void importa_retorno_cobranca_itau_jan00(ImportacaoRetorno& f)
{
    static const ImportadorRetorno importador = ImportadorCnab400(Itau());
    ImportaRetorno(f, importador);
}

void importa_retorno_cobranca_ubspactual(ImportacaoRetorno& f)
{
    static const ImportadorRetorno importador = ImportadorCnab400(UbsPactual());
    ImportaRetorno(f, importador);
}

void importa_retorno_cobranca_voiter(ImportacaoRetorno& f)
{
    static const ImportadorRetorno importador = ImportadorCnab400(Voiter());
    ImportaRetorno(f, importador);
}

void importa_retorno_cobranca_pine(ImportacaoRetorno& f)
{
    static const ImportadorRetorno importador = ImportadorCnab400(Pine());
    ImportaRetorno(f, importador);
}

} // namespace tulva::cob::retorno

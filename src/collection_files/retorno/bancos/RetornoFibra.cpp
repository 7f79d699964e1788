// Fibra (224) return importers: the bank's first CNAB 400 layout, and the later one read by
// versions 3 and 4, which differ only in how long the nosso número at 63 is. No header value is
// read; the credit date is the record's own.
#include "collection_files/retorno/RetornoCnab400.h"

namespace tulva::cob::retorno {

namespace {

// The first layout's detail ("1"). The identification at the bank finds the account; keys, codes
// and the record's number read text that is no number as 0, amounts and dates refuse it.
const LeituraRegistro kDetalhe = {
    {"IDENTIFICACAO_EMPRESA",       18,  29,  aparado()},
    {"IDENTIFICACAO_EMPRESA_BANCO", 18,  29,  aparado()},
    // The seu número the writer sent: the account key (10 digits), then the title key (15).
    {"SEU_NUMERO",                  38,  62,  aparado()},
    {"CHAVE_CONTA",                 38,  47,  numero(SeInvalido::Zero)},
    {"CHAVE_TITULO",                48,  62,  numero(SeInvalido::Zero)},
    {"NOSSO_NUMERO",                63,  70,  aparado()},
    {"CODIGO_OCORRENCIA",           109, 110, numero(SeInvalido::Zero)},
    {"DATA_MOVIMENTO",              111, 116, data("ddMMyy")},
    {"VALOR_DESPESA",               176, 188, centavos()},
    {"VALOR_PAGO",                  254, 266, centavos()},
    {"DATA_CREDITO",                296, 301, data("ddMMyy")},
    {"MOTIVOS",                     302, 321, texto()},
    {"LINHA",                       395, 400, numero(SeInvalido::Zero)},
};

// The later layout (version 3): a longer identification, the bank's wallet (which also chooses
// the account's return configuration), the movement date as the operation date too, and the
// reasons and credit date at the end of the record.
const LeituraRegistro kDetalheV3 = kDetalhe.trocando({
    {"IDENTIFICACAO_EMPRESA",       18,  37,  aparado()},
    {"IDENTIFICACAO_EMPRESA_BANCO", 18,  37,  aparado()},
    {"CARTEIRA_BANCO",              108, 108, numero(SeInvalido::Zero)},
    {"CARTEIRA_CONTA",              108, 108, numero(SeInvalido::Zero)},
    {"DATA_OPERACAO",               111, 116, data("ddMMyy")},
    {"MOTIVOS",                     378, 385, texto()},
    {"DATA_CREDITO",                386, 391, data("ddMMyy")},
});

// Version 4: the nosso número takes eleven positions.
const LeituraRegistro kDetalheV4 = kDetalheV3.trocando({
    {"NOSSO_NUMERO",                63,  73,  aparado()},
});

// The bank's texts of the first layout, by occurrence and reason, exactly as the bank wrote them.
const TabelaMotivos kMotivos = {
    {{3, "01"}, "CARTEIRA INVÁLIDA"},
    {{3, "04"}, "CÓDIGO OCORRÊNCIA INVÁLIDA"},
    {{3, "05"}, "CPF/CGC SACADA = CEDENTE"},
    {{3, "06"}, "DATA DESCONTO POSTERIOR AO VENCIMENTO"},
    {{3, "07"}, "DATA EMISSÃO INVÁLIDA"},
    {{3, "08"}, "DATA VENCIMENTO INVÁLIDA"},
    {{3, "09"}, "DIGITO NOSSO NUMERO COM ERRO"},
    {{3, "10"}, "ESPECIE DOCUMENTO INVALIDO"},
    {{3, "11"}, "ESTADO INVALIDO"},
    {{3, "12"}, "CEP IRREGULAR"},
    {{3, "13"}, "FALTA CIDADE"},
    {{3, "14"}, "CPF/CGC DO SACADO INVALIDO"},
    {{3, "15"}, "FALTA ENDEREÇO"},
    {{3, "16"}, "FALTA ESTADO"},
    {{3, "18"}, "FALTA NOME DO SACADO"},
    {{3, "19"}, "FALTA NUMERO DO CONTRATO"},
    {{3, "20"}, "FALTA VALOR DESCONTO"},
    {{3, "21"}, "FALTA VENCIMENTO DESCONTO"},
    {{3, "22"}, "CODIGO INSTRUÇÃO INVALIDA"},
    {{3, "23"}, "NOSSO NÚMERO INVÁLIDO"},
    {{3, "24"}, "NOVO VENCIMENTO IQUAL AO DO TITULO"},
    {{3, "25"}, "PRAZO PROTESTO INVÁLIDO"},
    {{3, "26"}, "NOSSO NUMERO NÃO CADASTRADO"},
    {{3, "27"}, "TITULO JÁ CADASTRADO"},
    {{3, "28"}, "TITULO JÁ DEVOLVIDO"},
    {{3, "29"}, "TITULO JÁ LIQUIDADO"},
    {{3, "30"}, "TITULO JÁ REEMBOLSADO"},
    {{3, "31"}, "VALOR ABATIMENTO INVÁLIDO"},
    {{3, "32"}, "FALTA VALOR ABATIMENTO INVÁLIDO"},
    {{3, "33"}, "CÓDIGO COBRADOR NÃO CADASTRADO"},
    {{3, "34"}, "VENCIMENTO INVALIDO"},
    {{3, "35"}, "ENTRADA TITULO JA CADASTRADO"},
    {{3, "37"}, "SACADO BLOQUEADO"},
    {{3, "38"}, "VALOR JUROS E MORA INVALIDO"},
    {{3, "40"}, "VALOR TITULO INVALIDO"},
    {{3, "41"}, "CODIGO DO SERVICO INVALIDO"},
    {{3, "42"}, "NOVO VCTO MENOR QUE O DA ENTRADA"},
    {{3, "43"}, "DESTINAÇÃO AUTOMÁTICA INVÁLIDA"},
    {{3, "44"}, "NOVO VCTO IQUAL QUE O DA ENTRADA"},
    {{3, "45"}, "ESPECIE DE DOCUMENTO INEXISTENTE"},
    {{3, "46"}, "TIPO DE OPERAÇÃO INVALIDA"},
    {{3, "47"}, "TIPO DE OPERAÇÃO INEXISTENTE"},
    {{3, "48"}, "DIGITO DO CONTRATO INVALIDO"},
    {{3, "49"}, "CONTRATO JA CADASTRADO"},
    {{3, "50"}, "FALTA VALOR DO TITULO"},
    {{3, "51"}, "DATA VENCIMENTO ANTERIOR A EMISSÃO"},
    {{3, "52"}, "DATA DESCONTO INVALIDO"},
    {{3, "53"}, "BANCO OU AGENCIA COBRADORA INEXISTENTE"},
    {{3, "54"}, "CODIGO PESSOA INVALIDO"},
    {{3, "55"}, "FALTA CGC/CPF DO SACADO"},
    {{3, "56"}, "FALTA NUMERAÇÃO - BLOQUETE EMITIDO"},
    {{3, "57"}, "TITULO PRE-NUMERADO JA EXISTENTE"},
    {{3, "58"}, "ACEITE INVALIDO PARA ESPECIE  DOCUMENTO"},
    {{3, "59"}, "PROIBIDO ALTERAR VENC. TIT DESCONTADO"},
    {{3, "60"}, "MOEDA  INVALIDA"},
    {{3, "61"}, "AGÊNCIA CEDENTE NÃO CADASTRADA"},
    {{3, "62"}, "COBRADOR PREFERÊNCIAL NÃO CADASTRADO"},
    {{3, "63"}, "FALTA VENCIMENTO DESCONTO 2"},
    {{3, "64"}, "SEU NÚMERO NÃO ENCONTRADO"},
    {{3, "65"}, "SEU NÚMERO DUPLICADO"},
    {{3, "66"}, "SOLITAÇÃO BAIXA PARA TÍTULO DESCONTADO"},
    {{3, "67"}, "SOLICITAÇÃO BAIXA TÍTULO NÃO CADASTRADO"},
    {{3, "68"}, "NOSSO NUMERO DUPLICADO"},
    {{3, "70"}, "LIMITE DE VENCIMENTO INVÁLIDO"},
    {{3, "71"}, "NÚMERO DO CHEQUE DUPLICADO"},
    {{3, "73"}, "TÍTULO BAIXADO POR DECURSO DE PRAZO"},
    {{3, "74"}, "TÍTULO COM ORDEM DE PROTESTO EMITIDO"},
    {{3, "75"}, "TARIFA DE PROTESTO"},
    {{3, "76"}, "CUSTAS DE PROTESTO"},
    {{3, "77"}, "CEP REFERENTE A BANCO CORRESPONDENTE"},
    {{3, "81"}, "VALOR DO TÍTULO DIVERGENTE"},
    {{3, "82"}, "TARIFA DE SUSTAÇÃO"},
    {{3, "83"}, "TÍTULO PROTESTADO"},
    {{3, "84"}, "CÓDIGO CORRESPONDENTE INVÁLIDO"},
    {{3, "85"}, "CÓDIGO CORRESPONDENTE DUPLICADO"},
    {{3, "86"}, "TÍTULO PAGO COM CHEQUE"},
    {{3, "87"}, "PEDIDO DE PROTESTO INVÁLIDO"},
    {{15, "01"}, "CARTEIRA/Nº NÚMERO NÃO NUMÉRICO"},
    {{15, "04"}, "NOSSO NÚMERO EM DUPLICIDADE NUM MESMO MOVIMENTO"},
    {{15, "05"}, "SOLICITAÇÃO DE BAIXA PARA TÍTULO JÁ BAIXADO OU LIQUIDADO"},
    {{15, "06"}, "SOLICITAÇÃO DE BAIXA PARA TÍTULO NÃO REGISTRADO NO SISTEMA"},
    {{15, "07"}, "COBRANÇA PRAZO CURTO - SOLICITAÇÃO DE BAIXA P/ TÍTULO NÃO REGISTRADO NO SISTEMA"},
    {{15, "08"}, "SOLICITAÇÃO DE BAIXA PARA TÍTULO EM FLOATING"},
    {{16, "01"}, "INSTRUÇÃO/OCORRÊNCIA NÃO EXISTENTE"},
    {{16, "06"}, "NOSSO NÚMERO IGUAL A ZEROS"},
    {{16, "09"}, "CGC/CPF  DO SACADOR/AVALISTA INVÁLIDO"},
    {{16, "10"}, "VALOR DO ABATIMENTO IGUAL OU MAIOR QUE O VALOR DO TÍTULO"},
    {{16, "14"}, "REGISTRO EM DUPLICIDADE"},
    {{16, "15"}, "CGC/CPF INFORMADO SEM NOME DO SACADOR/AVALISTA"},
    {{16, "21"}, "TÍTULO NÃO REGISTRADO NO SISTEMA"},
    {{16, "22"}, "TÍTULO BAIXADO OU LIQUIDADO"},
    {{16, "23"}, "INSTRUÇÃO NÃO ACEITA POR TER SIDO EMITIDO ÚLTIMO AVISO AO SACADO"},
    {{16, "24"}, "INSTRUÇÃO INCOMPATÍVEL - EXISTE INSTRUÇÃO DE PROTESTO PARA O TÍTULO"},
    {{16, "25"}, "INSTRUÇÃO INCOMPATÍVEL - NÃO EXISTE INSTRUÇÃO DE PROTESTO PARA O TÍTULO"},
    {{16, "26"}, "INSTRUÇÃO NÃO ACEITA POR TER SIDO EMITIDO ÚLTIMO AVISO AO SACADO"},
    {{16, "27"}, "INSTRUÇÃO NÃO ACEITA POR NÃO TER SIDO EMITIDA A ORDEM DE PROTESTO AO CARTÓRIO"},
    {{16, "28"}, "JÁ EXISTE UMA MESMA INSTRUÇÃO CADASTRADA ANTERIORMENTE PARA O TÍTULO"},
    {{16, "29"}, "VALOR LÍQUIDO + VALOR DO ABATIMENTO DIFERENTE DO VALOR DO TÍTULO REGISTRADO, OU VALOR DO ABATIMENTO MAIOR QUE 90% DO VALOR DO TÍTULO"},
    {{16, "30"}, "EXISTE UMA INSTRUÇÃO DE NÃO PROTESTAR ATIVA PARA O TÍTULO"},
    {{16, "31"}, "EXISTE UMA OCORRÊNCIA DO SACADO QUE BLOQUEIA A INSTRUÇÃO"},
    {{16, "32"}, "DEPOSITÁRIA DO TÍTULO = 9999 OU CARTEIRA NÃO ACEITA PROTESTO"},
    {{16, "33"}, "ALTERAÇÃO DE VENCIMENTO IGUAL À REGISTRADA NO SISTEMA OU QUE TORNA O TÍTULO VENCIDO"},
    {{16, "34"}, "INSTRUÇÃO DE EMISSÃO DE AVISO DE COBRANÇA PARA TÍTULO VENCIDO ANTES DO VENCIMENTO"},
    {{16, "35"}, "SOLICITAÇÃO DE CANCELAMENTO DE INSTRUÇÃO INEXISTENTE"},
    {{16, "36"}, "TÍTULO SOFRENDO ALTERAÇÃO DE CONTROLE (AGÊNCIA/CONTA/CARTEIRA/NOSSO NÚMERO)"},
    {{16, "37"}, "INSTRUÇÃO NÃO PERMITIDA PARA A CARTEIRA"},
    {{17, "02"}, "AGÊNCIA COBRADORA INVÁLIDA OU COM O MESMO CONTEÚDO"},
    {{17, "04"}, "SIGLA DO ESTADO INVÁLIDA"},
    {{17, "05"}, "DATA DE VENCIMENTO INVÁLIDA OU COM O MESMO CONTEÚDO"},
    {{17, "06"}, "VALOR DO TÍTULO COM OUTRA ALTERAÇÃO SIMULTÂNEA"},
    {{17, "08"}, "NOME DO SACADO COM O MESMO CONTEÚDO"},
    {{17, "09"}, "AGÊNCIA/CONTA INCORRETA"},
    {{17, "11"}, "CEP INVÁLIDO"},
    {{17, "13"}, "SEU NÚMERO COM O MESMO CONTEÚDO"},
    {{17, "16"}, "ABATIMENTO/ALTERAÇÃO DO VALOR DO TÍTULO OU SOLICITAÇÃO DE BAIXA BLOQUEADA"},
    {{17, "21"}, "AGÊNCIA COBRADORA NÃO CONSTA NO CADASTRO DE DEPOSITÁRIA OU EM ENCERRAMENTO"},
    {{17, "53"}, "INSTRUÇÃO COM O MESMO CONTEÚDO"},
    {{17, "54"}, "DATA VENCIMENTO PARA BANCOS CORRESPONDENTES INFERIOR AO ACEITO PELO BANCO"},
    {{17, "55"}, "ALTERAÇÕES IGUAIS PARA O MESMO CONTROLE (AGÊNCIA/CONTA/CARTEIRA/NOSSO NÚMERO)"},
    {{17, "56"}, "CGC/CPF INVÁLIDO NÃO NUMÉRICO OU ZERADO"},
    {{17, "57"}, "PRAZO DE VENCIMENTO INFERIOR A 15 DIAS"},
    {{17, "60"}, "VALOR DE IOF - ALTERAÇÃO NÃO PERMITIDA PARA CARTEIRAS DE N.S. - MOEDA VARIÁVEL"},
    {{17, "61"}, "TÍTULO JÁ BAIXADO OU LIQUIDADO OU NÃO EXISTE TÍTULO CORRESPONDENTE NO SISTEMA"},
    {{17, "66"}, "ALTERAÇÃO NÃO PERMITIDA PARA CARTEIRAS DE NOTAS DE SEGUROS - MOEDA VARIÁVEL"},
    {{17, "81"}, "ALTERAÇÃO BLOQUEADA - TÍTULO COM PROTESTO"},
};

// The bank's texts of the later layout, trailing blanks and en dashes as the bank wrote them.
const TabelaMotivos kMotivosV3 = {
    {{3, "03"}, "CEP inválido – Não temos cobrador – Cobrador não Localizado"},
    {{3, "04"}, "Sigla do Estado inválida"},
    {{3, "05"}, "Data de Vencimento inválida ou fora do prazo mínimo"},
    {{3, "06"}, "Código do Banco inválido "},
    {{3, "08"}, "Nome do sacado não informado"},
    {{3, "10"}, "Logradouro não informado"},
    {{3, "14"}, "Registro em duplicidade"},
    {{3, "19"}, "Data de desconto inválida ou maior que a data de vencimento"},
    {{3, "20"}, "Valor de IOF não numérico"},
    {{3, "21"}, "Movimento para título não cadastrado no sistema"},
    {{3, "22"}, "Valor de desconto + abatimento maior que o valor do título"},
    {{3, "25"}, "CNPJ ou CPF do sacado inválido (aceito com restrições) "},
    {{3, "26"}, "Espécie de documento inválida "},
    {{3, "27"}, "Data de emissão do título inválida "},
    {{3, "28"}, "Seu número não informado "},
    {{3, "29"}, "CEP é igual a espaço ou zeros; ou não numérico"},
    {{3, "30"}, "Valor do título não numérico ou inválido"},
    {{3, "36"}, "Valor de permanência (mora) não numérico "},
    {{3, "37"}, "Valor de permanência inconsistente, pois, dentro de um mês, será maior que o valor do título"},
    {{3, "38"}, "Valor de desconto/abatimento não numérico ou inválido "},
    {{3, "39"}, "Valor de abatimento não numérico "},
    {{3, "42"}, "Título já existente em nossos registros. Nosso número não aceito "},
    {{3, "43"}, "Título enviado em duplicidade nesse movimento "},
    {{3, "44"}, "Título zerado ou em branco; ou não numérico na remessa "},
    {{3, "46"}, "Título enviado fora da faixa de Nosso Número, estipulada para o cliente"},
    {{3, "51"}, "Tipo/Número de Inscrição Sacador/Avalista Inválido "},
    {{3, "52"}, "Sacador/Avalista não informado"},
    {{3, "53"}, "Prazo de vencimento do título excede ao da contratação "},
    {{3, "54"}, "Banco informado não é nosso correspondente 140-142 "},
    {{3, "55"}, "Banco correspondente informado não cobra este CEP ou não possui faixas de CEP cadastradas "},
    {{3, "56"}, "Nosso número no correspondente não foi informado "},
    {{3, "57"}, "Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo para protesto inválido. "},
    {{3, "58"}, "Entradas Rejeitadas – Reprovado no Represamento para Análise "},
    {{3, "60"}, "CNPJ/CPF do sacado inválido – título recusado"},
    {{3, "87"}, "Excede Prazo máximo entre emissão e vencimento"},
    {{3, "AA"}, "Serviço de cobrança inválido"},
    {{3, "AB"}, "Serviço de \"0\" ou \"5\" e banco cobrador <> zeros"},
    {{3, "AE"}, "Título não possui abatimento "},
    {{3, "AI"}, "Nossa carteira inválida "},
    {{3, "AJ"}, "Modalidade com bancos correspondentes inválida "},
    {{3, "AL"}, "Sacado impedido de entrar nesta cobrança "},
    {{3, "AU"}, "Data da ocorrência inválida "},
    {{3, "AV"}, "Valor da tarifa de cobrança inválida "},
    {{3, "AX"}, "Título em pagamento parcial "},
    {{3, "BC"}, "Análise gerencial-sacado inválido p/operação crédito "},
    {{3, "BD"}, "Análise gerencial-sacado inadimplente "},
    {{3, "BE"}, "Análise gerencial-sacado difere do exigido "},
    {{3, "BF"}, "Análise gerencial-vencto excede vencto da operação de crédito "},
    {{3, "BG"}, "Análise gerencial-vencto excede vencto da operação de crédito "},
    {{3, "BH"}, "Análise gerencial-sacado excede concentração "},
    {{3, "CC"}, "Valor de iof incompatível com a espécie documento "},
    {{3, "CD"}, "Efetivação de protesto sem agenda válida "},
    {{3, "CE"}, "Título não aceito - pessoa física "},
    {{3, "CF"}, "Excede prazo máximo da entrada ao vencimento "},
    {{3, "CG"}, "Título em espera – em análise pelo banco "},
    {{3, "CH"}, "Título em espera – em análise pelo banco "},
    {{3, "CJ"}, "Análise gerencial-vencto do titulo abaixo przcurto "},
    {{3, "CK"}, "Análise gerencial-vencto do titulo abaixo przlongo "},
    {{3, "CS"}, "Título rejeitado pela checagem de duplicatas "},
    {{3, "DA"}, "Análise gerencial – Entrada de Título Descontado com limite cancelado "},
    {{3, "DB"}, "Análise gerencial – Entrada de Título Descontado com limite vencido "},
    {{3, "DC"}, "Análise gerencial - cedente com limite cancelado "},
    {{3, "DD"}, "Análise gerencial – cedente é sacado e teve seu limite cancelado "},
    {{3, "DE"}, "Análise gerencial - apontamento no Serasa "},
    {{3, "DG"}, "Endereço sacador/avalista não informado "},
    {{3, "DH"}, "Cep do sacador/avalista não informado "},
    {{3, "DI"}, "Cidade do sacador/avalista não informado "},
    {{3, "DJ"}, "Estado do sacador/avalista inválido ou n informado "},
    {{3, "DM"}, "Cliente sem Código de Flash cadastrado no cobrador "},
    {{3, "DN"}, "Título Descontado com Prazo ZERO – Recusado "},
    {{3, "DP"}, "Data de Referência menor que a Data de Emissão do Título "},
    {{3, "DT"}, "Nosso Número do Correspondente não deve ser informado "},
    {{3, "EB"}, "HSBC não aceita endereço de sacado com mais de 38 caracteres "},
    {{3, "G1"}, "Endereço do sacador incompleto ( lei 12.039) "},
    {{3, "G2"}, "Sacador impedido de movimentar "},
    {{3, "G3"}, "Concentração de cep não permitida "},
    {{3, "G4"}, "Valor do título não permitido "},
    {{15, "05"}, "SOLICITAÇÃO DE BAIXA PARA TÍTULO JÁ BAIXADO OU LIQUIDADO"},
    {{15, "06"}, "SOLICITAÇÃO DE BAIXA PARA TÍTULO NÃO REGISTRADO NO SISTEMA"},
    {{15, "08"}, "SOLICITAÇÃO DE BAIXA PARA TÍTULO EM FLOATING"},
    {{16, "04"}, "Data de vencimento não numérica ou inválida "},
    {{16, "05"}, "Data de Vencimento inválida ou fora do prazo mínimo "},
    {{16, "14"}, "Registro em duplicidade "},
    {{16, "19"}, "Data de desconto inválida ou maior que a data de vencimento"},
    {{16, "20"}, "Campo livre não informado "},
    {{16, "21"}, "Título não registrado no sistema"},
    {{16, "22"}, "Título baixado ou liquidado "},
    {{16, "26"}, "Espécie de documento inválida "},
    {{16, "27"}, "Instrução não aceita, por não ter sido emitida ordem de protesto ao cartório"},
    {{16, "28"}, "Título tem instrução de cartório ativa"},
    {{16, "29"}, "Título não tem instrução de carteira ativa "},
    {{16, "30"}, "Existe instrução de não protestar, ativa para o título "},
    {{16, "36"}, "Valor de permanência (mora) não numérico"},
    {{16, "37"}, "Título Descontado – Instrução não permitida para a carteira "},
    {{16, "38"}, "Valor do abatimento não numérico ou maior que a soma do valor do título + permanência + multa"},
    {{16, "39"}, "Título em cartório"},
    {{16, "40"}, "Instrução recusada – Reprovado no Represamento para Análise "},
    {{16, "41"}, "Título zerado ou em branco; ou não numérico na remessa "},
    {{16, "51"}, "Tipo/Número de Inscrição Sacador/Avalista Inválido "},
    {{16, "53"}, "Prazo de vencimento do título excede ao da contratação "},
    {{16, "57"}, "Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo para protesto inválido."},
    {{16, "AA"}, "Serviço de cobrança inválido "},
    {{16, "AE"}, "Título não possui abatimento "},
    {{16, "AG"}, "Movimento não permitido – Título à vista ou contra apresentação "},
    {{16, "AH"}, "Cancelamento de valores inválidos"},
    {{16, "AI"}, "Nossa carteira inválida"},
    {{16, "AK"}, "Título pertence a outro cliente "},
    {{16, "AU"}, "Data da ocorrência inválida"},
    {{16, "AY"}, "Título deve estar em aberto e vencido para acatar protesto"},
    {{16, "CB"}, "Título possui protesto efetivado/a efetivar hoje "},
    {{16, "CT"}, "Título já baixado "},
    {{16, "CW"}, "Título já transferido "},
    {{16, "DO"}, "Título em Prejuízo "},
    {{16, "99"}, "Ocorrência desconhecida na remessa"},
};

ImportadorRetorno Importador(QStringView exportacao, const LeituraRegistro& detalhe, const TabelaMotivos& motivos)
{
    MembroCnab400 m;
    m.linha = LinhaDoIndice(exportacao);
    m.leituraDetalhe = detalhe;
    m.motivos = motivos;
    return ImportadorCnab400(m);
}

} // namespace

void importa_retorno_cobranca_fibra(ImportacaoRetorno& f)
{
    static const ImportadorRetorno importador = Importador(u"ex_importa_retorno_cobranca_fibra", kDetalhe, kMotivos);
    ImportaRetorno(f, importador);
}

void importa_retorno_cobranca_fibrav3(ImportacaoRetorno& f)
{
    static const ImportadorRetorno importador =
        Importador(u"ex_importa_retorno_cobranca_fibrav3", kDetalheV3, kMotivosV3);
    ImportaRetorno(f, importador);
}

void importa_retorno_cobranca_fibrav4(ImportacaoRetorno& f)
{
    static const ImportadorRetorno importador =
        Importador(u"ex_importa_retorno_cobranca_fibrav4", kDetalheV4, kMotivosV3);
    ImportaRetorno(f, importador);
}

} // namespace tulva::cob::retorno

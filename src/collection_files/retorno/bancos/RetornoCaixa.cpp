// Caixa (104) return importers, two versions of the bank's CNAB 400 layout: the account number
// from the file's one header, the seu número at 117 as the title's key, one reason code a record.
#include "collection_files/retorno/RetornoCnab400.h"

#include "platform/Error.h"

namespace tulva::cob::retorno {

namespace {

// The reasons, whatever the occurrence.
const TabelaMotivos kMotivos = {
    {{kTodaOcorrencia, "01"}, "Movimento sem Beneficiário Correspondente"},
    {{kTodaOcorrencia, "02"}, "Movimento sem Título Correspondente"},
    {{kTodaOcorrencia, "08"}, "Movimento para título já com movimentação no dia"},
    {{kTodaOcorrencia, "09"}, "Nosso Número não pertence ao Beneficiário"},
    {{kTodaOcorrencia, "10"}, "Inclusão de título já existente na base"},
    {{kTodaOcorrencia, "12"}, "Movimento duplicado"},
    {{kTodaOcorrencia, "13"}, "Entrada Inválida para Cobrança Caucionada (Beneficiário não possui conta Caução)"},
    {{kTodaOcorrencia, "20"}, "CEP do Pagador não encontrado (não foi possível a determinação da Agência Cobradora para o título)"},
    {{kTodaOcorrencia, "21"}, "Agência cobradora não encontrada (agência designada para cobradora não cadastrada no sistema)"},
    {{kTodaOcorrencia, "22"}, "Agência Beneficiário não encontrada (Agência do Beneficiário não cadastrada no sistema)"},
    {{kTodaOcorrencia, "45"}, "Data de Vencimento com prazo superior ao limite"},
    {{kTodaOcorrencia, "49"}, "Movimento inválido para título Baixado/Liquidado"},
    {{kTodaOcorrencia, "50"}, "Movimento inválido para título enviado a Cartório"},
    {{kTodaOcorrencia, "54"}, "Faixa de CEP da Agência Cobradora não abrange CEP do Pagador"},
    {{kTodaOcorrencia, "55"}, "Título já com opção de Devolução"},
    {{kTodaOcorrencia, "56"}, "Processo de Protesto em andamento"},
    {{kTodaOcorrencia, "57"}, "Título já com opção de Protesto"},
    {{kTodaOcorrencia, "58"}, "Processo de devolução em andamento"},
    {{kTodaOcorrencia, "59"}, "Novo prazo p/ Protesto/Devolução inválido"},
    {{kTodaOcorrencia, "76"}, "Alteração do prazo de protesto inválida"},
    {{kTodaOcorrencia, "77"}, "Alteração do prazo de devolução inválida"},
    {{kTodaOcorrencia, "81"}, "CEP do Pagador inválido"},
    {{kTodaOcorrencia, "82"}, "CNPJ/CPF do Pagador inválido (dígito não confere)"},
    {{kTodaOcorrencia, "83"}, "Número do Documento (seu número) inválido"},
    {{kTodaOcorrencia, "84"}, "Protesto inválido para título sem Número do documento (seu número)"},
};

// The detail ("1"). The account key is not read: the account is the header's number, or the
// company's identification.
const LeituraRegistro kDetalhe = {
    {"IDENTIFICACAO_EMPRESA_BANCO", 22,  27,  aparado()},
    {"NOSSO_NUMERO",                57,  73,  aparado()},
    {"MOTIVOS",                     80,  82,  texto()},
    {"CODIGO_OCORRENCIA",           109, 110, numero(SeInvalido::Zero)},
    {"DATA_MOVIMENTO",              111, 116, data("ddMMyy")},
    // The seu número the writer sent, the title's key.
    {"SEU_NUMERO",                  117, 126, aparado()},
    {"CHAVE_TITULO",                117, 126, numero(SeInvalido::Zero)},
    {"VALOR_DESPESA",               176, 188, centavos()},
    {"VALOR_DESCONTO",              241, 253, centavos()},
    {"VALOR_PAGO",                  254, 266, centavos()},
    {"DATA_CREDITO",                294, 299, data("ddMMyy")},
    {"LINHA",                       395, 400, numero(SeInvalido::Zero)},
};

// The reason code: the second and third characters of the field trimmed, trimmed again.
QString CodigoMotivo(const QString& aparado) { return aparado.size() < 2 ? QString() : aparado.mid(1, 2).trimmed(); }

// The account number is the header's, in force for every record after it: a file of two
// headers would name two accounts, and one is refused (a file without a header already is).
void UmCabecalho(ImportacaoRetorno&, const ArquivoRetorno& arquivo)
{
    arquivo.percorre([](const QString& linha, int numero) {
        if (numero > 1 && linha.startsWith(u'0'))
            throw platform::Error(
                QStringLiteral("O arquivo não é um retorno CNAB 400: a linha %1 é um segundo cabeçalho.").arg(numero));
    });
}

MembroCnab400 Caixa()
{
    MembroCnab400 m;
    m.linha = LinhaDoIndice(u"ex_importa_retorno_cobranca_caixa");
    m.cabecalho = {{1, "0"}};
    m.leituraCabecalho = {{"NUMERO_CONTA", 6, 10, numero(SeInvalido::Zero)}};
    m.leituraDetalhe = kDetalhe;
    m.motivos = kMotivos;
    m.textoMotivos = MotivoUnico(CodigoMotivo);
    m.antes = UmCabecalho;
    return m;
}

// Version 2: the account and the identification a few positions on, the operation's date.
MembroCnab400 CaixaV2()
{
    MembroCnab400 m = Caixa();
    m.linha = LinhaDoIndice(u"ex_importa_retorno_cobranca_caixav2");
    m.leituraCabecalho = {{"NUMERO_CONTA", 31, 37, numero(SeInvalido::Zero)}};
    m.leituraDetalhe = kDetalhe.trocando({
        {"IDENTIFICACAO_EMPRESA_BANCO", 21,  27,  aparado()},
        {"DATA_OPERACAO",               111, 116, data("ddMMyy")},
    });
    return m;
}

} // namespace

void importa_retorno_cobranca_caixa(ImportacaoRetorno& f)
{
    static const ImportadorRetorno importador = ImportadorCnab400(Caixa());
    ImportaRetorno(f, importador);
}

void importa_retorno_cobranca_caixav2(ImportacaoRetorno& f)
{
    static const ImportadorRetorno importador = ImportadorCnab400(CaixaV2());
    ImportaRetorno(f, importador);
}

} // namespace tulva::cob::retorno

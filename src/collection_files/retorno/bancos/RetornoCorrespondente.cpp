// The correspondent-layout CNAB 400 importers: Daycoval (two versions), ABC Brasil and the
// correspondent importer, which reads the files of the open return's bank. One detail layout: the
// company's identification at 18-37, the seu número at 38-62 (the account key, then the title
// key), up to four reasons at 378-385 whose texts depend on the occurrence (03 entry, 15 write-off,
// 16 instruction refused), a separator only before a text. Daycoval's members share one set of
// texts, ABC Brasil and the correspondent another.
#include "collection_files/retorno/RetornoCnab400.h"

#include <algorithm>

namespace tulva::cob::retorno {

namespace {

// The reason texts, transcribed from the banks' tables.
// Daycoval: occurrences 3, 15 and 16.
const TabelaMotivos kMotivosDaycoval = {
    {{3, "03"}, "CEP inválido - não temos cobrador - Cobrador não Localizado"},
    {{3, "04"}, "Sigla de estado inválida"},
    {{3, "05"}, "Data de vencimento inválida"},
    {{3, "06"}, "Código do banco inválido"},
    {{3, "07"}, "Valor do título é menor ou igual a zero"},
    {{3, "08"}, "Nome do Sacado não informado"},
    {{3, "10"}, "Logradouro não informado"},
    {{3, "14"}, "Registro em duplicidade"},
    {{3, "16"}, "Valor de desconto informado e data não informada"},
    {{3, "17"}, "Data de desconto informada e valor não informado"},
    {{3, "19"}, "Data de desconto maior que a data de vencimento"},
    {{3, "20"}, "Valor de IOF não numérico"},
    {{3, "22"}, "Valor de desconto = abatimento maior que o valor do título"},
    {{3, "24"}, "Tipo de inscrição do sacado inválido (difere de 01 e 02)"},
    {{3, "25"}, "CGC ou CPF do sacado inválido (aceito com restrições)"},
    {{3, "26"}, "Espécie de documento inválida (difere de 01... 10,13 e99)"},
    {{3, "27"}, "Data de emissão do título inválida"},
    {{3, "28"}, "Seu número não informado"},
    {{3, "29"}, "CEP é igual a espaço ou zero, ou não numérico"},
    {{3, "30"}, "Valor do título não numérico"},
    {{3, "36"}, "Valor de permanência não numérico"},
    {{3, "37"}, "Valor de permanência inconsistente, pois dentro de um mês, será maior que o valor do título"},
    {{3, "38"}, "Valor de desconto não numérico"},
    {{3, "39"}, "Valor de abatimento não numérico"},
    {{3, "41"}, "Remessa de cobrança expressa sendo que a carteira não é de cobrança simples"},
    {{3, "42"}, "Título já existente em nossos registros. Nosso Número não aceito"},
    {{3, "43"}, "Título enviado em duplicidade nesse movimento"},
    {{3, "44"}, "Título zerado ou em branco, ou não numérico em remessa de cobrança expressa"},
    {{3, "45"}, "Título inválido - cobrança expressa"},
    {{3, "46"}, "Título enviado fora da faixa de nosso número, estipulada para cobrança expressa(de 800.000 a 999.999)"},
    {{3, "53"}, "Prazo de vencimento do título excede da contratação"},
    {{3, "54"}, "Banco informado não é nosso correspondente 140-142"},
    {{3, "55"}, "Banco Corr. informado não cobra este CEP ou não possui faixas de CEP cadastradas"},
    {{3, "56"}, "Nosso número Corr. não foi informado"},
    {{3, "57"}, "Remessa contendo duas instruções incompatíveis - não protesta e dias de protesto"},
    {{15, "05"}, "Solicitação de baixa para título já baixado ou liquidado"},
    {{15, "06"}, "Solicitação de baixa para título não registrado no sistema"},
    {{15, "08"}, "Solicitação de baixa para título em float"},
    {{16, "04"}, "Data de Vencimento não numérica ou inválida"},
    {{16, "14"}, "Registro em duplicidade"},
    {{16, "20"}, "Campo livre informado"},
    {{16, "21"}, "Título não registrado no sistema"},
    {{16, "22"}, "Título baixada ou liquidado"},
    {{16, "27"}, "Instrução não aceita, pôr não ter sido emitida ordem de protesto ao cartório"},
    {{16, "28"}, "Título tem instrução de cartório ativa"},
    {{16, "29"}, "Título não tem instrução de cartório ativa"},
    {{16, "30"}, "Existe instrução de não protestar, ativa para o título"},
    {{16, "37"}, "Título Descontado - Instrução não permitida para a carteira"},
    {{16, "38"}, "Valor do abatimento não numérico ou maior que a soma do valor do título + permanência + multa"},
    {{16, "39"}, "Título em cartório"},
    {{16, "40"}, "Instrução recusada - cobrança vinculada / caucionada"},
    {{16, "99"}, "Ocorrência desconhecida na remessa"},
};

// ABC Brasil and the correspondent: occurrences 3, 15 and 16.
const TabelaMotivos kMotivosAbcBrasil = {
    {{3, "03"}, "CEP inválido - Não temos cobrador - Cobrador não Localizado"},
    {{3, "04"}, "Sigla do Estado inválida"},
    {{3, "05"}, "Data de Vencimento inválida ou fora do prazo mínimo"},
    {{3, "06"}, "Código do Banco inválido"},
    {{3, "08"}, "Nome do sacado não informado"},
    {{3, "10"}, "Logradouro não informado"},
    {{3, "14"}, "Registro em duplicidade"},
    {{3, "19"}, "Data de desconto inválida ou maior que a data de vencimento"},
    {{3, "20"}, "Valor de IOF não numérico"},
    {{3, "22"}, "Valor de desconto + abatimento maior que o valor do título"},
    {{3, "25"}, "CGC ou CPF do sacado inválido (aceito com restrições)"},
    {{3, "26"}, "Espécies de documento inválida (difere de 01...10,13 e 99)"},
    {{3, "27"}, "Data de emissão do título inválida"},
    {{3, "28"}, "Seu número não informado"},
    {{3, "29"}, "CEP é igual a espaço ou zeros; ou não numérico"},
    {{3, "30"}, "Valor do título não numérico ou inválido"},
    {{3, "36"}, "Valor de permanência não numérico "},
    {{3, "37"}, "Valor de permanência inconsistente, pois, dentro de um mês, será maior que o valor do título"},
    {{3, "38"}, "Valor de desconto/abatimento não numérico ou inválido"},
    {{3, "39"}, "Valor de abatimento não numérico"},
    {{3, "42"}, "Título já existente em nossos registros. Nosso número não aceito"},
    {{3, "43"}, "Título enviado em duplicidade nesse movimento"},
    {{3, "44"}, "Título zerado ou em branco; ou não numérico na remessa"},
    {{3, "46"}, "Título enviado fora da faixa de Nosso Número, estipulada para o cliente."},
    {{3, "53"}, "Prazo de vencimento do título excede ao da contratação"},
    {{3, "54"}, "Banco informado não é nosso correspondente 140-142"},
    {{3, "55"}, "Banco correspondente informado não cobra este CEP ou não possui faixas de CEP cadastradas"},
    {{3, "56"}, "Nosso número no correspondente não foi informado"},
    {{3, "57"}, "Remessa contendo duas instruções incompatíveis - não protestar e dias de protesto ou prazo para protesto inválido."},
    {{3, "58"}, "Entradas Rejeitadas - Reprovado no Represamento para Análise"},
    {{3, "60"}, "CGC/CPF do sacado inválido - título recusado"},
    {{3, "87"}, "Excede Prazo máximo entre emissão e vencimento"},
    {{3, "AG"}, "Movimento não permitido - Título à vista ou contra apresentação"},
    {{3, "AK"}, "Título pertence a outro cliente"},
    {{3, "AL"}, "Sacado impedido de entrar nesta cobrança"},
    {{3, "AY"}, "Título deve estar em aberto e vencido para acatar protesto"},
    {{3, "BC"}, "Análise gerencial-sacado inválido p/operação crédito"},
    {{3, "BD"}, "Análise gerencial-sacado inadimplente"},
    {{3, "BE"}, "Análise gerencial-sacado difere do exigido"},
    {{3, "BF"}, "Análise gerencial-vencto excede vencto da operação de crédito"},
    {{3, "BG"}, "Análise gerencial-sacado com baixa liquidez"},
    {{3, "BH"}, "Análise gerencial-sacado excede concentração"},
    {{3, "CB"}, "Título possui protesto efetivado/a efetivar hoje"},
    {{3, "CC"}, "Valor de iof incompatível com a espécie documento"},
    {{3, "CD"}, "Efetivação de protesto sem agenda válida"},
    {{3, "CE"}, "Título não aceito - pessoa física"},
    {{3, "CF"}, "Excede prazo máximo da entrada ao vencimento"},
    {{3, "CG"}, "Título não aceito - por análise gerencial"},
    {{3, "CH"}, "Título em espera - em análise pelo banco"},
    {{15, "05"}, "Solicitação de baixa para título já baixado ou liquidado"},
    {{15, "06"}, "Solicitação de baixa para título não registrado no sistema"},
    {{15, "08"}, "Solicitação de baixa para título em float"},
    {{16, "04"}, "Data de vencimento não numérica ou inválida"},
    {{16, "14"}, "Registro em duplicidade"},
    {{16, "20"}, "Campo livre não informado"},
    {{16, "21"}, "Título não registrado no sistema"},
    {{16, "22"}, "Título baixado ou liquidado"},
    {{16, "27"}, "Instrução não aceita, por não ter sido emitida ordem de protesto ao cartório"},
    {{16, "28"}, "Título tem instrução de cartório ativa"},
    {{16, "29"}, "Título não tem instrução de carteira ativa"},
    {{16, "30"}, "Existe instrução de não protestar, ativa para o título"},
    {{16, "37"}, "Título Descontado - Instrução não permitida para a carteira"},
    {{16, "38"}, "Valor do abatimento não numérico ou maior que a soma do valor do título + permanência + multa"},
    {{16, "39"}, "Título em cartório"},
    {{16, "40"}, "Instrução recusada - Reprovado no Represamento para Análise"},
    {{16, "99"}, "Ocorrência desconhecida na remessa"},
};

// The fields every member reads. No header is read; the header names the bank at 77-79.
const LeituraRegistro kDetalhe = {
    {"IDENTIFICACAO_EMPRESA_BANCO", 18,  37,  aparado()},
    {"SEU_NUMERO",                  38,  62,  aparado()},
    {"CHAVE_CONTA",                 38,  47,  numero(SeInvalido::Zero)},
    {"CHAVE_TITULO",                48,  62,  numero(SeInvalido::Zero)},
    {"NOSSO_NUMERO",                63,  70,  aparado()},
    {"CODIGO_OCORRENCIA",           109, 110, numero(SeInvalido::Zero)},
    {"DATA_MOVIMENTO",              111, 116, data("ddMMyy")},
    {"VALOR_DESPESA",               176, 188, centavos()},
    {"VALOR_PAGO",                  254, 266, centavos()},
    {"MOTIVOS",                     378, 385, texto()},
    {"LINHA",                       395, 400, numero(SeInvalido::Zero)},
};

// Daycoval: credited on the occurrence's date.
const LeituraRegistro kDetalheDaycoval = kDetalhe.trocando({
    {"DATA_CREDITO", 111, 116, data("ddMMyy")},
});

// Daycoval's code at the bank is its identification as a number (0 when it is none). Twenty
// digits pass as their text, which the column takes exactly; a double would round them.
void CodigoEmpresaBanco(ImportacaoRetorno&, ItemLido& i)
{
    i.item["CODIGO_EMPRESA_BANCO"] = DigitosDoNumero(i.texto(QStringLiteral("IDENTIFICACAO_EMPRESA_BANCO")));
}

// Daycoval's second version and ABC Brasil: the bank's nosso número at 95-107, the
// correspondent's at 63-70, and the occurrence's date as the operation's.
LeituraRegistro ComNumeroDoBanco(const LeituraRegistro& base)
{
    return base.trocando({
        {"NOSSO_NUMERO_CORRESPONDENTE", 63,  70,  aparado()},
        {"NOSSO_NUMERO",                95,  107, aparado()},
        {"DATA_OPERACAO",               111, 116, data("ddMMyy")},
    });
}

// ABC Brasil and the correspondent: the identification also stored, the charges, the credit date
// of its own.
const LeituraRegistro kDetalheCorrespondente = kDetalhe.trocando({
    {"IDENTIFICACAO_EMPRESA", 18,  37,  aparado()},
    {"VALOR_ENCARGOS",        267, 279, centavos()},
    {"DATA_CREDITO",          386, 391, data("ddMMyy")},
});

MembroCnab400 Membro(const char* exportacao, LeituraRegistro detalhe, const TabelaMotivos& motivos)
{
    MembroCnab400 m;
    m.linha = LinhaDoIndice(QString::fromLatin1(exportacao));
    m.leituraDetalhe = std::move(detalhe);
    m.motivos = motivos;
    m.textoMotivos = [](const ItemLido& i, const TabelaMotivos& tabela) {
        return TextoMotivosConhecidos(i.texto(QStringLiteral("MOTIVOS")), int(i.numero(QStringLiteral("CODIGO_OCORRENCIA"))),
                                      tabela);
    };
    return m;
}

const ImportadorRetorno& Daycoval()
{
    static const ImportadorRetorno i = [] {
        MembroCnab400 m = Membro("ex_importa_retorno_cobranca_daycoval", kDetalheDaycoval, kMotivosDaycoval);
        m.ajusta = CodigoEmpresaBanco;
        return ImportadorCnab400(m);
    }();
    return i;
}

const ImportadorRetorno& Daycoval102018()
{
    static const ImportadorRetorno i = [] {
        MembroCnab400 m =
            Membro("ex_importa_retorno_cobranca_daycoval_102018", ComNumeroDoBanco(kDetalheDaycoval), kMotivosDaycoval);
        m.ajusta = CodigoEmpresaBanco;
        return ImportadorCnab400(m);
    }();
    return i;
}

const ImportadorRetorno& AbcBrasil()
{
    // The wallet at 108 is stored and chooses the account's return configuration.
    static const ImportadorRetorno i = ImportadorCnab400(Membro(
        "ex_importa_retorno_cobranca_abc_brasil",
        ComNumeroDoBanco(kDetalheCorrespondente)
            .trocando({{"CARTEIRA_BANCO", 108, 108, numero(SeInvalido::Zero)},
                       {"CARTEIRA_CONTA", 108, 108, numero(SeInvalido::Zero)}}),
        kMotivosAbcBrasil));
    return i;
}

const ImportadorRetorno& Correspondente()
{
    // The open return's bank for the name check and the lookups; 06 and 08 settle.
    static const ImportadorRetorno i = [] {
        MembroCnab400 m =
            Membro("ex_importa_retorno_cobranca_correspondente_autbank", kDetalheCorrespondente, kMotivosAbcBrasil);
        m.liquida = LiquidaNasOcorrencias({6, 8});
        return ImportadorCnab400(m);
    }();
    return i;
}

} // namespace

void importa_retorno_cobranca_daycoval(ImportacaoRetorno& f) { ImportaRetorno(f, Daycoval()); }
void importa_retorno_cobranca_daycoval_102018(ImportacaoRetorno& f) { ImportaRetorno(f, Daycoval102018()); }
void importa_retorno_cobranca_abc_brasil(ImportacaoRetorno& f) { ImportaRetorno(f, AbcBrasil()); }
void importa_retorno_cobranca_correspondente_autbank(ImportacaoRetorno& f) { ImportaRetorno(f, Correspondente()); }

} // namespace tulva::cob::retorno

// Sorvane's pre-printed manual-note form: the Quendal forms' body on its own tables, every text
// in the default pitch, fourteen item rows a sheet from 20 and no exit time.
#include "layouts/manual_notes/ImpressaoNotaAvulsaSorvane.h"

#include "layouts/base/Continuacao.h"
#include "layouts/base/Formatos.h"
#include "layouts/manual_notes/CicloNotaAvulsa.h"
#include "layouts/manual_notes/ConsultasNotaAvulsa.h"
#include "layouts/manual_notes/CorpoQuendal.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

#include <optional>

namespace tulva::layouts::manual_notes {

using namespace Qt::StringLiterals;

namespace {

const char* const kValor = "###,###,##0.00";

// The number in "000000": the mask pads a shorter serial and leaves a longer one whole.
const Bloco kNumero = {
    {4, 86, padrao, numeroFormulario("000000")},
};

const Bloco kCabecalho = {
    {4,  60, padrao, literal("XX")},
    {9,  2,  padrao, campo("DESCRICAO_NATUREZA_OPERACAO", corte(28))},
    {9,  30, padrao, campo("CODIGO_NATUREZA_OPERACAO")},
    {12, 2,  padrao, campo("NOME_CLIENTE")},
    {12, 62, padrao, documento("CGC_CLIENTE")},
    {12, 86, padrao, campo("DATA_EMISSAO")},
    {14, 2,  padrao, campo("ENDERECO_CLIENTE")},
    {14, 52, padrao, campo("BAIRRO_CLIENTE")},
    {14, 73, padrao, campo("CEP_CLIENTE")},
    {14, 86, padrao, campo("DATA_SAIDA")},
    {16, 2,  padrao, campo("CIDADE_CLIENTE")},
    {16, 37, padrao, campo("FONE_CLIENTE")},
    {16, 56, padrao, campo("UF_CLIENTE")},
    {16, 62, padrao, texto("INSCRICAO_ESTADUAL_CLIENTE")}, // formatted by the database, for every header
};

bool ComCodigo(const Contexto& x) { return !x.linha.field(u"CODIGO_PRODUTO"_s).isNull(); }

// From the item query: the item's row, and a further piece of its description.
const Bloco kItem = {
    {item, 1,  padrao, quando(ComCodigo, mascara("CODIGO_PRODUTO", "#####", retRec(5)))},
    {item, 7,  padrao, texto("DESCRICAO")},
    {item, 50, padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 54, padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 56, padrao, mascara("QUANTIDADE", "00#.###", retRec(7))},
    {item, 64, padrao, mascara("PESO", "#####.0", retRec(6))},
    {item, 72, padrao, mascara("VALOR_UNITARIO", "###,##0.00", retRec(8))},
    {item, 83, padrao, mascara("VALOR_TOTAL", kValor, retRec(10))},
    {item, 94, padrao, mascara("ICMS", "#0")},
};
const Bloco kPedacoDescricao = {
    {item, 7, padrao, texto("DESCRICAO")},
};

// Row 33 is the items' last row too: the observation starts on 34 when the items reach it.
const Bloco kObservacaoCorpo = {
    {33, 7, padrao, texto("CORPO_1")},
    {34, 7, padrao, texto("CORPO_2")},
    {35, 7, padrao, texto("CORPO_3")},
    {36, 7, padrao, texto("CORPO_4")},
};
const Bloco kObservacaoAbaixo = {
    {34, 7, padrao, texto("CORPO_1")},
    {35, 7, padrao, texto("CORPO_2")},
    {36, 7, padrao, texto("CORPO_3")},
    {37, 7, padrao, texto("CORPO_4")},
};

const Bloco kTotais = {
    {42, 8,  padrao, mascara("BASE_ICMS", kValor)},
    {42, 24, padrao, mascara("IMPOSTO_ICMS", kValor)},
    {42, 50, padrao, literal("0,00")},
    {42, 70, padrao, literal("0,00")},
    {42, 82, padrao, mascara("TOTAL_PRODUTOS", kValor)},
    {44, 8,  padrao, mascara("FRETE", kValor)},
    {44, 24, padrao, literal("0,00")},
    {44, 50, padrao, mascara("DESPESAS_ACESSORIAS", kValor)},
    {44, 70, padrao, mascara("VALOR_TOTAL_IPI", kValor)},
    {44, 82, padrao, mascara("VALOR_TOTAL", kValor)},
};

const Bloco kTransportador = {
    {47, 4,  padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {47, 55, padrao, campo("TIPO_FRETE")},
    {47, 59, padrao, campo("PLACA_VEICULO")},
    {47, 75, padrao, campo("CGC_TRANSPORTADORA")},
    {49, 4,  padrao, campo("ENDERECO_TRANSPORTADORA")},
    {49, 48, padrao, campo("CIDADE_TRANSPORTADORA")},
    {49, 70, padrao, campo("UF_TRANSPORTADORA")},
    {49, 75, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {51, 10, padrao, campo("QUANTIDADE_VOLUMES")},
    {51, 20, padrao, campo("ESPECIE_VOLUMES")},
    {51, 67, padrao, mascara("PESO_BRUTO", "###.000")},
    {51, 84, padrao, mascara("PESO_LIQUIDO", "###.000")},
};

const Bloco kDadosAdicionais = {
    {54, 1, padrao, texto("ADICIONAIS_1")},
    {55, 1, padrao, texto("ADICIONAIS_2")},
    {56, 1, padrao, texto("ADICIONAIS_3")},
    {57, 1, padrao, texto("ADICIONAIS_4")},
};

const Bloco kRodape = {
    {63, 86, padrao, numeroFormulario("000000")},
};

// The boxes of a sheet the note goes on from, crossed out, and its number at the foot.
const Bloco kPreenchimento = {
    {42, 8,  padrao, literal("******")}, {42, 24, padrao, literal("******")}, {42, 50, padrao, literal("******")},
    {42, 70, padrao, literal("******")}, {42, 82, padrao, literal("******")},
    {44, 8,  padrao, literal("******")}, {44, 24, padrao, literal("******")}, {44, 50, padrao, literal("******")},
    {44, 70, padrao, literal("******")}, {44, 82, padrao, literal("******")},
    {47, 4,  padrao, literal("****************")}, {47, 55, padrao, literal("**")},
    {47, 59, padrao, literal("********")}, {47, 75, padrao, literal("********")},
    {49, 4,  padrao, literal("****************")}, {49, 48, padrao, literal("****************")},
    {49, 70, padrao, literal("***")}, {49, 75, padrao, literal("*********")},
    {51, 10, padrao, literal("***")}, {51, 20, padrao, literal("*****")},
    {51, 67, padrao, literal("*******")}, {51, 84, padrao, literal("*******")},
    {63, 86, padrao, numeroFormulario("000000")},
};

// Fourteen rows a sheet from 20; a continued sheet begins with "DE TRANSPORTE" on 20 when the
// carried value is above 0 and then holds thirteen more; "A TRANSPORTAR" below the last row, on 34.
const DescricaoContinuacao kContinuacao = {
    .capacidade = 14,
    .linhaInicial = 19,
    .linhasATransportar = 1,
    .aTransportar = {"A TRANSPORTAR....    ", "##,###,##0.00", 28},
    .deTransporte = {"DE TRANSPORTE .....  ", "###,###,##0.00", 10},
    .quandoDeTransporte = TotalTransporte::MaiorQueZero,
    .preenchimento = &kPreenchimento,
    .quebraAposUltima = true,
};

const DescricaoLeiauteAvulsa kLeiaute = {
    .geometria = {66, 166, std::nullopt, platform::Pitch::S12cpp, std::nullopt},
    .dialogoNotaAvulsa = true,
    .numeracao = Numeracao::Formulario,
    .pulaMilhao = false,
    .repasses = {},
    .textoNotas = TextoCabecalho({.empresa = false, .nomeComCodigo = false, .descricaoDaPropriedade = true}),
    .marcacao = {.gravaNumero = true},
};

const FormaQuendal kForma = {
    .numero = kNumero,
    .cabecalho = kCabecalho,
    .item = kItem,
    .pedacoDescricao = kPedacoDescricao,
    .observacaoCorpo = kObservacaoCorpo,
    .totais = kTotais,
    .transportador = kTransportador,
    .dadosAdicionais = kDadosAdicionais,
    .rodape = kRodape,
    .continuacao = kContinuacao,
    .hora = false,
    .inscricaoACadaCabecalho = true,
    .linhaObservacao = 33,
    .observacaoAbaixo = &kObservacaoAbaixo,
};

} // namespace

void ImpressaoNotaAvulsaSorvane(const Chamada& chamada)
{
    CorpoQuendal corpo(kForma);
    ImprimeNotasAvulsas(chamada, kLeiaute, [&](NotaAvulsa& n) { corpo(n); });
}

} // namespace tulva::layouts::manual_notes

// Quendal's pre-printed manual-note form: the customer block, fourteen item rows a sheet with the
// carry lines between sheets, the body observation, the tax totals and carrier boxes, the
// additional data and the form number at the top and at the foot.
#include "layouts/manual_notes/ImpressaoNotaAvulsaQuendal.h"

#include "frame/Texto.h"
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

// Describes a pre-printed form as tables of blocks, each entry holding a row, a column, a font and
// the value to print there, and runs the shared manual-note cycle over them. The entry function
// builds one body printer from the table of blocks and hands it to the cycle, which calls it with
// a note. Entries made with campo or mascara name a field, while those made with texto name a
// prepared text that has to be filled in before its block prints. The columns follow the paper, so
// a moved box has to move in the crossed-out block too.
const char* const kValor = "###,###,##0.00";

// Counts the characters of the serial as text: 123456 has six and is short, 1234567 has seven and
// is long.
bool Curto(const Contexto& x) { return FloatToStr(x.numeroFormulario).size() <= 6; }
// Kept as the exact opposite of Curto, so that one and only one of the two entries sharing a
// position prints.
bool Longo(const Contexto& x) { return !Curto(x); }

// The number: "000000" in the normal font, or its last six digits in the default pitch.
const Bloco kNumero = {
    {3, 86, normal, quando(Curto, numeroFormulario("000000"))},
    {3, 86, padrao, quando(Longo, texto("NUMERO"))},
};

// The nature of operation "code-description" cut to 25.
QString Natureza(const Contexto& x)
{
    // The cut comes after the joining, so the code and the hyphen use up part of the 25: a
    // four-character code leaves 20 for the description. From column 2 the text ends at 26 at the
    // latest, clear of the code printed again at 30.
    return (TextoDoCampo(x.linha.field(u"CODIGO_NATUREZA_OPERACAO"_s)) + u'-'
            + x.linha.field(u"DESCRICAO_NATUREZA_OPERACAO"_s).asString()).left(25);
}

const Bloco kCabecalho = {
    {3,  60, normal, literal("XX")},
    {8,  2,  normal, Natureza},
    {8,  30, normal, campo("CODIGO_NATUREZA_OPERACAO")},
    {11, 2,  normal, campo("NOME_CLIENTE")},
    {11, 62, normal, documento("CGC_CLIENTE")},
    {11, 85, normal, campo("DATA_EMISSAO")},
    {13, 2,  normal, campo("ENDERECO_CLIENTE")},
    {13, 53, normal, campo("BAIRRO_CLIENTE")},
    {13, 73, normal, campo("CEP_CLIENTE")},
    {13, 85, normal, campo("DATA_SAIDA")},
    {14, 86, padrao, texto("HORA")},                       // the server's hh:mm
    {15, 2,  normal, campo("CIDADE_CLIENTE")},
    {15, 38, normal, campo("FONE_CLIENTE")},
    {15, 57, normal, campo("UF_CLIENTE")},
    {15, 62, normal, texto("INSCRICAO_ESTADUAL_CLIENTE")}, // formatted by the database
};

// Tests for a null code only; an item without one leaves its code column blank and still prints
// the rest of its row.
bool ComCodigo(const Contexto& x) { return !x.linha.field(u"CODIGO_PRODUTO"_s).isNull(); }

// From the item query: the item's row, and a further piece of its description.
const Bloco kItem = {
    {item, 1,  comp12, quando(ComCodigo, mascara("CODIGO_PRODUTO", "#####", retRec(5)))},
    {item, 7,  comp12, texto("DESCRICAO")},
    {item, 51, comp12, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 55, comp12, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 57, comp12, mascara("QUANTIDADE", "00#.###", retRec(7))},
    {item, 65, comp12, mascara("PESO", "#####.00", retRec(6))},
    {item, 72, comp12, mascara("VALOR_UNITARIO", "###,##0.00", retRec(8))},
    {item, 83, comp12, mascara("VALOR_TOTAL", kValor, retRec(10))},
    {item, 94, comp12, mascara("ICMS", "#0")},
};
// Starts at the same column as the description in kItem, so further pieces line up under the
// first, and quantities and values are not repeated.
const Bloco kPedacoDescricao = {
    {item, 7, comp12, texto("DESCRICAO")},
};

// Fixed rows: the item rows end on 32 and the carry line takes 33, so this block starts right
// below both.
const Bloco kObservacaoCorpo = {
    {34, 7, padrao, texto("CORPO_1")},
    {35, 7, padrao, texto("CORPO_2")},
    {36, 7, padrao, texto("CORPO_3")},
    {37, 7, padrao, texto("CORPO_4")},
};

// The three "0,00" entries are constants and read nothing from the note. The ten positions are the
// ones kPreenchimento crosses out on rows 41 and 43.
const Bloco kTotais = {
    {41, 8,  normal, mascara("BASE_ICMS", kValor)},
    {41, 24, normal, mascara("IMPOSTO_ICMS", kValor)},
    {41, 50, normal, literal("0,00")},
    {41, 70, normal, literal("0,00")},
    {41, 82, normal, mascara("TOTAL_PRODUTOS", kValor)},
    {43, 8,  normal, mascara("FRETE", kValor)},
    {43, 24, normal, literal("0,00")},
    {43, 50, normal, mascara("DESPESAS_ACESSORIAS", kValor)},
    {43, 70, normal, mascara("VALOR_TOTAL_IPI", kValor)},
    {43, 82, normal, mascara("VALOR_TOTAL", kValor)},
};

// The city is cut to 18 so that from column 48 it ends at 65, before the state at 71.
const Bloco kTransportador = {
    {46, 2,  normal, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {46, 56, normal, campo("TIPO_FRETE")},
    {46, 59, normal, campo("PLACA_VEICULO")},
    {46, 75, normal, campo("CGC_TRANSPORTADORA")},
    {48, 2,  normal, campo("ENDERECO_TRANSPORTADORA")},
    {48, 48, normal, campo("CIDADE_TRANSPORTADORA", corte(18))},
    {48, 71, normal, campo("UF_TRANSPORTADORA")},
    {48, 75, normal, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {50, 10, normal, campo("QUANTIDADE_VOLUMES")},
    {50, 20, normal, campo("ESPECIE_VOLUMES")},
    {50, 67, normal, mascara("PESO_BRUTO", "###.000")},
    {50, 84, normal, mascara("PESO_LIQUIDO", "###.000")},
};

const Bloco kDadosAdicionais = {
    {53, 1, comp12, texto("ADICIONAIS_1")},
    {54, 1, comp12, texto("ADICIONAIS_2")},
    {55, 1, comp12, texto("ADICIONAIS_3")},
    {56, 1, comp12, texto("ADICIONAIS_4")},
};

// Makes the same choice between the two fonts as kNumero, so the number at the foot reads like the
// one at the top.
const Bloco kRodape = {
    {61, 86, normal, quando(Curto, numeroFormulario("000000"))},
    {61, 86, padrao, quando(Longo, texto("NUMERO"))},
};

// The boxes of a sheet the note goes on from, crossed out, and its number at the foot.
const Bloco kPreenchimento = {
    {41, 8,  padrao, literal("******")}, {41, 24, padrao, literal("******")}, {41, 50, padrao, literal("******")},
    {41, 70, padrao, literal("******")}, {41, 82, padrao, literal("******")},
    {43, 8,  padrao, literal("******")}, {43, 24, padrao, literal("******")}, {43, 50, padrao, literal("******")},
    {43, 70, padrao, literal("******")}, {43, 82, padrao, literal("******")},
    {46, 2,  padrao, literal("****************")}, {46, 56, padrao, literal("**")},
    {46, 59, padrao, literal("********")}, {46, 75, padrao, literal("********")},
    {48, 2,  padrao, literal("****************")}, {48, 48, padrao, literal("****************")},
    {48, 71, padrao, literal("***")}, {48, 75, padrao, literal("*********")},
    {50, 10, padrao, literal("***")}, {50, 20, padrao, literal("*****")},
    {50, 67, padrao, literal("*******")}, {50, 84, padrao, literal("*******")},
    {61, 86, padrao, texto("NUMERO")},
};

// Fourteen rows a sheet from 19; a continued sheet begins with "DE TRANSPORTE" on 19 and holds
// thirteen more; "A TRANSPORTAR" below the last row, on 33.
const DescricaoContinuacao kContinuacao = {
    .capacidade = 14,
    .linhaInicial = 18,
    .linhasATransportar = 1,
    .aTransportar = {"A TRANSPORTAR....    ", "##,###,##0.00", 28},
    .deTransporte = {"DE TRANSPORTE .....  ", "###,###,##0.00", 10},
    .quandoDeTransporte = TotalTransporte::MaiorQueZero,
    .preenchimento = &kPreenchimento,
    .quebraAposUltima = true,
};

// Skipping the millions goes with printing six digits: 2000000 would come out as "000000". The
// marking records the number because it is drawn from the form serial.
const DescricaoLeiauteAvulsa kLeiaute = {
    .geometria = {66, 96, std::nullopt, platform::Pitch::S12cpp, std::nullopt},
    .dialogoNotaAvulsa = true,
    .numeracao = Numeracao::Formulario,
    .pulaMilhao = true,
    .repasses = {},
    .textoNotas = TextoCabecalho({.empresa = false, .nomeComCodigo = false}),
    .marcacao = {.gravaNumero = true},
};

// Objects at namespace scope in one source file are initialised from top to bottom, so this table
// stays below the blocks it names.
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
};

} // namespace

void ImpressaoNotaAvulsaQuendal(const Chamada& chamada)
{
    // Built once per call and captured by reference, so the same object prints each note of the
    // run.
    CorpoQuendal corpo(kForma);
    ImprimeNotasAvulsas(chamada, kLeiaute, [&](NotaAvulsa& n) { corpo(n); });
}

} // namespace tulva::layouts::manual_notes

// The Quendal firm's northern plant's pre-printed manual-note form: the Quendal form's body on a
// wider grid, every text in the default pitch, eleven item rows a sheet, the blocks a row higher
// and some columns moved.
#include "layouts/manual_notes/ImpressaoNotaAvulsaQuendalNorte.h"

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

// Sets out a second pre-printed form for the same body printer, with its own table of blocks on a
// page of 166 columns. The entry function passes those blocks to the body printer and runs it
// inside the shared manual-note cycle, which takes page size, numbering and marking from the
// layout description. Item entries print on the moving item row, while the other blocks sit on
// fixed rows, so the sheet capacity and the fixed rows have to agree. A change to a box position
// has to be made in both its normal block and the crossed-out one.
const char* const kValor = "###,###,##0.00";

// The number in "000000": the mask pads a shorter serial and leaves a longer one whole.
const Bloco kNumero = {
    {2, 88, padrao, numeroFormulario("000000")},
};

// The description is cut to 28, so from column 2 it ends at 29 and leaves 30 blank before the code
// at 31. The city, telephone, state, registration and time share row 14, with the time last at
// column 86.
const Bloco kCabecalho = {
    {2,  61, padrao, literal("XX")},
    {7,  2,  padrao, campo("DESCRICAO_NATUREZA_OPERACAO", corte(28))},
    {7,  31, padrao, campo("CODIGO_NATUREZA_OPERACAO")},
    {10, 2,  padrao, campo("NOME_CLIENTE")},
    {10, 62, padrao, documento("CGC_CLIENTE")},
    {10, 86, padrao, campo("DATA_EMISSAO")},
    {12, 2,  padrao, campo("ENDERECO_CLIENTE")},
    {12, 53, padrao, campo("BAIRRO_CLIENTE")},
    {12, 73, padrao, campo("CEP_CLIENTE")},
    {12, 86, padrao, campo("DATA_SAIDA")},
    {14, 2,  padrao, campo("CIDADE_CLIENTE")},
    {14, 37, padrao, campo("FONE_CLIENTE")},
    {14, 57, padrao, campo("UF_CLIENTE")},
    {14, 62, padrao, texto("INSCRICAO_ESTADUAL_CLIENTE")}, // formatted by the database
    {14, 86, padrao, texto("HORA")},                       // the server's hh:mm
};

// Guards the code column alone: where the product code is null, the mask is not applied and the
// other columns of the item still print.
bool ComCodigo(const Contexto& x) { return !x.linha.field(u"CODIGO_PRODUTO"_s).isNull(); }

// From the item query: the item's row, and a further piece of its description.
const Bloco kItem = {
    {item, 1,  padrao, quando(ComCodigo, mascara("CODIGO_PRODUTO", "#####", retRec(5)))},
    {item, 7,  padrao, texto("DESCRICAO")},
    {item, 51, padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 55, padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 57, padrao, mascara("QUANTIDADE", "00#.###", retRec(7))},
    {item, 65, padrao, mascara("PESO", "#####.00", retRec(6))},
    {item, 72, padrao, mascara("VALOR_UNITARIO", "###,##0.00", retRec(8))},
    {item, 83, padrao, mascara("VALOR_TOTAL", kValor, retRec(10))},
    {item, 94, padrao, mascara("ICMS", "#0")},
};
// Holds the description column and nothing else, so an item with a long text shows its quantity
// and values once, on its first row.
const Bloco kPedacoDescricao = {
    {item, 7, padrao, texto("DESCRICAO")},
};

// Eleven item rows from 22 end on 32 and the carry line is on 33, which makes 34 the first free
// row for these four texts.
const Bloco kObservacaoCorpo = {
    {34, 7, padrao, texto("CORPO_1")},
    {35, 7, padrao, texto("CORPO_2")},
    {36, 7, padrao, texto("CORPO_3")},
    {37, 7, padrao, texto("CORPO_4")},
};

// Two boxes on row 40 and one on row 42 print a constant "0,00" whatever the note holds. The
// columns 14, 30, 55, 70 and 82 serve both rows and are repeated in kPreenchimento.
const Bloco kTotais = {
    {40, 14, padrao, mascara("BASE_ICMS", kValor)},
    {40, 30, padrao, mascara("IMPOSTO_ICMS", kValor)},
    {40, 55, padrao, literal("0,00")},
    {40, 70, padrao, literal("0,00")},
    {40, 82, padrao, mascara("TOTAL_PRODUTOS", kValor)},
    {42, 14, padrao, mascara("FRETE", kValor)},
    {42, 30, padrao, literal("0,00")},
    {42, 55, padrao, mascara("DESPESAS_ACESSORIAS", kValor)},
    {42, 70, padrao, mascara("VALOR_TOTAL_IPI", kValor)},
    {42, 82, padrao, mascara("VALOR_TOTAL", kValor)},
};

// The city prints without a cut here, with 22 columns from 48 up to the state at 70. Each of the
// twelve positions has its row of asterisks in kPreenchimento.
const Bloco kTransportador = {
    {45, 4,  padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {45, 57, padrao, campo("TIPO_FRETE")},
    {45, 59, padrao, campo("PLACA_VEICULO")},
    {45, 75, padrao, campo("CGC_TRANSPORTADORA")},
    {47, 4,  padrao, campo("ENDERECO_TRANSPORTADORA")},
    {47, 48, padrao, campo("CIDADE_TRANSPORTADORA")},
    {47, 70, padrao, campo("UF_TRANSPORTADORA")},
    {47, 75, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {49, 10, padrao, campo("QUANTIDADE_VOLUMES")},
    {49, 20, padrao, campo("ESPECIE_VOLUMES")},
    {49, 67, padrao, mascara("PESO_BRUTO", "###.000")},
    {49, 84, padrao, mascara("PESO_LIQUIDO", "###.000")},
};

// These four rows stay between the carrier block, which ends on 49, and the number on 61.
const Bloco kDadosAdicionais = {
    {53, 2, padrao, texto("ADICIONAIS_1")},
    {54, 2, padrao, texto("ADICIONAIS_2")},
    {55, 2, padrao, texto("ADICIONAIS_3")},
    {56, 2, padrao, texto("ADICIONAIS_4")},
};

// Uses the same mask as kNumero, so both ends of the sheet show the same digits; kPreenchimento
// prints the number at this spot on a sheet the note goes on from.
const Bloco kRodape = {
    {61, 86, padrao, numeroFormulario("000000")},
};

// The boxes of a sheet the note goes on from, crossed out, and its number at the foot.
const Bloco kPreenchimento = {
    {40, 14, padrao, literal("******")}, {40, 30, padrao, literal("******")}, {40, 55, padrao, literal("******")},
    {40, 70, padrao, literal("******")}, {40, 82, padrao, literal("******")},
    {42, 14, padrao, literal("******")}, {42, 30, padrao, literal("******")}, {42, 55, padrao, literal("******")},
    {42, 70, padrao, literal("******")}, {42, 82, padrao, literal("******")},
    {45, 4,  padrao, literal("****************")}, {45, 57, padrao, literal("**")},
    {45, 59, padrao, literal("********")}, {45, 75, padrao, literal("********")},
    {47, 4,  padrao, literal("****************")}, {47, 48, padrao, literal("****************")},
    {47, 70, padrao, literal("***")}, {47, 75, padrao, literal("*********")},
    {49, 10, padrao, literal("***")}, {49, 20, padrao, literal("*****")},
    {49, 67, padrao, literal("*******")}, {49, 84, padrao, literal("*******")},
    {61, 86, padrao, numeroFormulario("000000")},
};

// Eleven rows a sheet from 22; a continued sheet begins with "DE TRANSPORTE" on 22 and holds ten
// more; "A TRANSPORTAR" below the last row, on 33.
const DescricaoContinuacao kContinuacao = {
    .capacidade = 11,
    .linhaInicial = 21,
    .linhasATransportar = 1,
    .aTransportar = {"A TRANSPORTAR....    ", "##,###,##0.00", 28},
    .deTransporte = {"DE TRANSPORTE .....  ", "###,###,##0.00", 10},
    .quandoDeTransporte = TotalTransporte::MaiorQueZero,
    .preenchimento = &kPreenchimento,
    .quebraAposUltima = true,
};

// No million needs skipping because the serial is not cut: 1000000 prints with all seven digits
// and cannot be taken for "000000". Recording the number in the marking ties the note to the
// serial it was printed under.
const DescricaoLeiauteAvulsa kLeiaute = {
    .geometria = {66, 166, std::nullopt, platform::Pitch::S12cpp, std::nullopt},
    .dialogoNotaAvulsa = true,
    .numeracao = Numeracao::Formulario,
    .pulaMilhao = false,
    .repasses = {},
    .textoNotas = TextoCabecalho({.empresa = false, .nomeComCodigo = false}),
    .marcacao = {.gravaNumero = true},
};

// Names the blocks defined above it and must follow them, since initialisation within a source
// file runs in order of definition.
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

void ImpressaoNotaAvulsaQuendalNorte(const Chamada& chamada)
{
    // One body printer serves the whole call; the lambda holds a reference to it, so it has to
    // live until the cycle returns.
    CorpoQuendal corpo(kForma);
    ImprimeNotasAvulsas(chamada, kLeiaute, [&](NotaAvulsa& n) { corpo(n); });
}

} // namespace tulva::layouts::manual_notes

// TrameskCP's continuous manual-note form: its tables over the Tramesk family's one body
// (CorpoTramesk).
#include "layouts/manual_notes/ImpressaoNotaAvulsaTrameskCP.h"

#include "layouts/manual_notes/CicloNotaAvulsa.h"
#include "layouts/manual_notes/ConsultasNotaAvulsa.h"
#include "layouts/manual_notes/CorpoDuvesca.h"
#include "layouts/manual_notes/CorpoTramesk.h"

namespace tulva::layouts::manual_notes {

namespace {

// Local to this file, like all the tables below: nothing is shared with Tramesk's tables, so a
// change there has to be repeated here if it should hold for both.
const char* const kValor = "###,###,##0.00";
const char* const kEstrelas6 = "******";

// From the operation's line down, each row is five below Tramesk's main form (9 becomes 14, 16
// becomes 21), and the district starts at 79 instead of 90. A foreign customer prints the fixed
// word instead of the registration on file.
const Bloco kCabecalho = {
    {4,  144, comp12, numeroFormulario("000000")},
    {8,  102, comp12, literal("XX")},
    {14, 2,   padrao, campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {14, 49,  padrao, cfop("CODIGO_NATUREZA_OPERACAO")},
    {17, 2,   padrao, campo("NOME_CLIENTE")},
    {17, 104, padrao, documento("CGC_CLIENTE", "00.000.000/0000-00")},
    {17, 148, padrao, campo("DATA_EMISSAO")},
    {19, 4,   padrao, campo("ENDERECO_CLIENTE")},
    {19, 79,  padrao, campo("BAIRRO_CLIENTE")},
    {19, 124, padrao, campo("CEP_CLIENTE")},
    {19, 148, padrao, campo("DATA_SAIDA")},
    {21, 4,   padrao, campo("CIDADE_CLIENTE")},
    {21, 66,  padrao, campo("FONE_CLIENTE")},
    {21, 95,  padrao, campo("UF_CLIENTE")},
    {21, 106, padrao, quando(estrangeiro, literal("ISENTO"), campo("INSCRICAO_ESTADUAL_CLIENTE"))},
};

// Every line prints through this row, valued or not. A description piece of 40 ends at column 51,
// well before the weight at 72, while the total's ten columns from 145 end at 154, just short of
// the ICMS rate at 156.
const Bloco kItem = {
    {item, 2,   padrao, campo("CODIGO_PRODUTO", retRec(7))},
    {item, 12,  padrao, texto("DESCRICAO")},
    {item, 72,  padrao, mascara("PESO", "#####.00", retRec(6))},
    {item, 83,  padrao, campo("CODIGO_CLASSIFICACAO", corte(4))},
    {item, 88,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 94,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 99,  padrao, mascara("QUANTIDADE", "00#.###", retRec(7))},
    {item, 119, padrao, mascara("VALOR_UNITARIO", "###,###,##0.0000", retRec(10))},
    {item, 145, padrao, mascara("VALOR_TOTAL", kValor, retRec(10))},
    {item, 156, padrao, mascara("ICMS", "#0.0")},
};

// Items end on 33 on a first sheet and on 34 on a continued one, with the carry line at most on
// 35, so these two rows stay free of them.
const Bloco kCorpo = {
    {38, 2, padrao, texto("CORPO_1")},
    {39, 2, padrao, texto("CORPO_2")},
};

// The same contents and columns as Tramesk's main form, three rows lower. The three "0,00" entries
// are fixed text and do not come from the note.
const Bloco kTotais = {
    {42, 12,  padrao, mascara("BASE_ICMS", kValor)},
    {42, 44,  padrao, mascara("IMPOSTO_ICMS", kValor)},
    {42, 80,  padrao, literal("0,00")},
    {42, 110, padrao, literal("0,00")},
    {42, 138, padrao, mascara("TOTAL_PRODUTOS", kValor)},
    {44, 12,  padrao, mascara("FRETE", kValor)},
    {44, 44,  padrao, literal("0,00")},
    {44, 80,  padrao, mascara("DESPESAS_ACESSORIAS", kValor)},
    {44, 110, padrao, mascara("VALOR_TOTAL_IPI", kValor)},
    {44, 138, padrao, mascara("VALOR_TOTAL", kValor)},
    {47, 2,   padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {47, 98,  padrao, campo("TIPO_FRETE")},
    {47, 102, comp12, campo("PLACA_VEICULO")},
    {47, 128, padrao, campo("CGC_TRANSPORTADORA")},
    {49, 2,   padrao, campo("ENDERECO_TRANSPORTADORA")},
    {49, 82,  padrao, campo("CIDADE_TRANSPORTADORA")},
    {49, 120, padrao, campo("UF_TRANSPORTADORA")},
    {49, 128, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {51, 12,  padrao, campo("QUANTIDADE_VOLUMES")},
    {51, 20,  padrao, campo("ESPECIE_VOLUMES")},
    {51, 116, padrao, mascara("PESO_BRUTO", "###.000")},
    {51, 142, padrao, mascara("PESO_LIQUIDO", "###.000")},
};

// Covers the same 22 places as kTotais. A box moved in one must be moved in the other, or the
// asterisks of a continued sheet would miss it.
const Bloco kPreenchimento = {
    {42, 12, padrao, literal(kEstrelas6)}, {42, 44, padrao, literal(kEstrelas6)}, {42, 80, padrao, literal(kEstrelas6)},
    {42, 110, padrao, literal(kEstrelas6)}, {42, 138, padrao, literal(kEstrelas6)},
    {44, 12, padrao, literal(kEstrelas6)}, {44, 44, padrao, literal(kEstrelas6)}, {44, 80, padrao, literal(kEstrelas6)},
    {44, 110, padrao, literal(kEstrelas6)}, {44, 138, padrao, literal(kEstrelas6)},
    {47, 2, padrao, literal("****************")}, {49, 2, padrao, literal("****************")},
    {49, 82, padrao, literal("****************")},
    {47, 98, padrao, literal("**")}, {47, 102, padrao, literal("********")}, {47, 128, padrao, literal("********")},
    {49, 120, padrao, literal("***")}, {51, 12, padrao, literal("***")}, {49, 128, padrao, literal("*********")},
    {51, 20, padrao, literal("*****")}, {51, 116, padrao, literal("*******")}, {51, 142, padrao, literal("*******")},
};

// Printed through todaPagina of kContinuacao, which keeps a pointer to this block, so it has to
// live as long as that table does.
const Bloco kNumero = {
    {63, 144, expandido, numeroFormulario("000000")},
};

// The number stands one line above the stub and repeats kNumero's place; both have to move
// together.
const Bloco kRodape = {
    {64, 30,  padrao, ClienteCanhoto(60)},
    {64, 95,  padrao, literal("Valor Total: ") + mascara("VALOR_TOTAL", kValor)},
    {63, 144, expandido, numeroFormulario("000000")},
};

// Ten lines from 24; a continued sheet's "DE TRANSPORTE" on 25 and nine more from 26.
const DescricaoContinuacao kContinuacao = {
    .capacidade = 10,
    .linhaInicial = 23,
    .linhaContinuacao = 24,
    .linhasATransportar = 1,
    .aTransportar = {"A TRANSPORTAR....    ", "##,###,##0.00", 28},
    .deTransporte = {"DE TRANSPORTE .....  ", "###,###,##0.00", 10},
    .quandoDeTransporte = TotalTransporte::MaiorQueZero,
    .preenchimento = &kPreenchimento,
    .todaPagina = &kNumero,
    .quebraAposUltima = true,
};

// Row 60 comes directly after linhaAposTributacao, 59, so moving the grid up would put it on the
// line where the observations start.
const GradeNcm kClassificacoes = {{60, 61}, {2, 18, 34, 50}};

// The ICMS lines have rows 53 to 58 before linhaAposTributacao, twice the three rows of Tramesk's
// main form, and the groups' texts have 35 to 37 before the body observation on 38. Without an
// itemTexto both widths are the same, and five pieces allow 200 characters of description.
const FormaTramesk kForma = {
    .cabecalho = kCabecalho,
    .itemValorado = kItem,
    .itemTexto = nullptr,
    .larguraValorado = 40,
    .larguraTexto = 40,
    .pedacos = 5,
    .colunaDescricao = 12,
    .continuacao = kContinuacao,
    .linhaGrupos = 35,
    .corpo = kCorpo,
    .totais = kTotais,
    .linhaTributacao = 53,
    .colunaCabecalhoTributacao = 2,
    .linhaAposTributacao = 59,
    .colunaAdicionais = 2,
    .vencimentos = false,
    .classificacoes = kClassificacoes,
    .rodape = kRodape,
    .etiqueta = std::nullopt,
    .regimeDecreto = false,
};

} // namespace

// Unlike ImpressaoNotaAvulsaTramesk, this never hands the run to another form: a selection whose
// highest company is 6 prints here too.
void ImpressaoNotaAvulsaTrameskCP(const Chamada& chamada)
{
    // The geometry repeats the values of Tramesk's kGeometria, which is private to its own file.
    // The header text carries no tag, in agreement with the empty etiqueta of kForma.
    const DescricaoLeiauteAvulsa leiaute = {
        .geometria = {66, 166, platform::LinesPerInch::Seis, platform::Pitch::S20cpp, std::nullopt},
        .dialogoNotaAvulsa = true,
        .setup = false,
        .numeracao = Numeracao::DaNota,
        .repasses = {},
        .textoNotas = TextoCabecalho({.empresa = true, .nomeComCodigo = true}),
        .marcacao = {},
    };
    // The body takes its positions from kForma alone, so the page described in the layout must be
    // large enough for them: the lowest row used is 64 of 66.
    ImprimeNotasAvulsas(chamada, leiaute, CorpoTramesk(kForma));
}

} // namespace tulva::layouts::manual_notes

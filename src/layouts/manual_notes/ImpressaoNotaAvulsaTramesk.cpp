// Tramesk's continuous manual-note form and its company-6 form: their tables over the family's
// one body (CorpoTramesk).
#include "layouts/manual_notes/ImpressaoNotaAvulsaTramesk.h"

#include "layouts/manual_notes/CicloNotaAvulsa.h"
#include "layouts/manual_notes/ConsultasNotaAvulsa.h"
#include "layouts/manual_notes/CorpoTramesk.h"
#include "layouts/manual_notes/CorpoDuvesca.h"

namespace tulva::layouts::manual_notes {

namespace {

// Both forms of this file print their money amounts through this one mask, so a change here
// reaches the items, totals and stubs of both.
const char* const kValor = "###,###,##0.00";
// A foreign customer gets the fixed word in place of the registration on file. The condition is
// handed to quando unevaluated, because the header tables that call this are built once, before
// there is a note to test.
Conteudo Inscricao() { return quando(estrangeiro, literal("ISENTO"), campo("INSCRICAO_ESTADUAL_CLIENTE")); }

// ---- The main form

const Bloco kCabecalho = {
    {4,  106, comp12, literal("XX")},
    {4,  144, comp12, numeroFormulario("000000")},
    {9,  2,   padrao, campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {9,  49,  padrao, cfop("CODIGO_NATUREZA_OPERACAO")},
    {12, 2,   padrao, campo("NOME_CLIENTE")},
    {12, 104, padrao, documento("CGC_CLIENTE", "00.000.000/0000-00")},
    {12, 148, padrao, campo("DATA_EMISSAO")},
    {14, 4,   padrao, campo("ENDERECO_CLIENTE")},
    {14, 90,  padrao, campo("BAIRRO_CLIENTE")},
    {14, 124, padrao, campo("CEP_CLIENTE")},
    {14, 148, padrao, campo("DATA_SAIDA")},
    {16, 4,   padrao, campo("CIDADE_CLIENTE")},
    {16, 66,  padrao, campo("FONE_CLIENTE")},
    {16, 95,  padrao, campo("UF_CLIENTE")},
    {16, 106, padrao, Inscricao()},
};

// The row is the marker item, not a number, because one table serves every item line of a sheet.
// The widths keep neighbours apart: a description piece of 40 from column 12 ends at 51, before
// the weight at 58, and the classification cut to 4 ends at 73, before the tax situation at 75.
const Bloco kItem = {
    {item, 2,   padrao, campo("CODIGO_PRODUTO", retRec(7))},
    {item, 12,  padrao, texto("DESCRICAO")},
    {item, 58,  padrao, mascara("PESO", "#####.00", retRec(6))},
    {item, 70,  padrao, campo("CODIGO_CLASSIFICACAO", corte(4))},
    {item, 75,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 81,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 87,  padrao, mascara("QUANTIDADE", "00#.###", retRec(7))},
    {item, 100, padrao, mascara("VALOR_UNITARIO", "###,###,##0.0000", retRec(10))},
    {item, 120, padrao, mascara("VALOR_TOTAL", kValor, retRec(10))},
    {item, 136, padrao, mascara("ICMS", "#0.0")},
    {item, 142, padrao, mascara("IPI", "#0.0")},
    {item, 150, padrao, mascara("IPI_VALOR", kValor, retRec(8))},
};

// The row of a line that is not valued. Its description pieces are 140 wide, from column 12 to
// 151, and so run across the columns where kItem puts its amounts; no value can be added here
// without narrowing larguraTexto.
const Bloco kItemTexto = {
    {item, 2,  padrao, campo("CODIGO_PRODUTO", retRec(7))},
    {item, 12, padrao, texto("DESCRICAO")},
};

// These rows lie below anything the items can reach: a first sheet's items end on 31, a continued
// sheet's on 32, and the carry line comes one row lower, on 33 at most. A larger capacity would
// have to move them.
const Bloco kCorpo = {
    {35, 2, padrao, texto("CORPO_1")},
    {36, 2, padrao, texto("CORPO_2")},
};

// Totals and carrier are one block, so they print together. The three "0,00" entries are fixed
// text, the same on every note whatever its data. kTotais6 finds places here by row and column, so
// moving one means changing its entry there too.
const Bloco kTotais = {
    {39, 12,  padrao, mascara("BASE_ICMS", kValor)},
    {39, 44,  padrao, mascara("IMPOSTO_ICMS", kValor)},
    {39, 80,  padrao, literal("0,00")},
    {39, 110, padrao, literal("0,00")},
    {39, 138, padrao, mascara("TOTAL_PRODUTOS", kValor)},
    {41, 12,  padrao, mascara("FRETE", kValor)},
    {41, 44,  padrao, literal("0,00")},
    {41, 80,  padrao, mascara("DESPESAS_ACESSORIAS", kValor)},
    {41, 110, padrao, mascara("VALOR_TOTAL_IPI", kValor)},
    {41, 138, padrao, mascara("VALOR_TOTAL", kValor)},
    {44, 2,   padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {44, 98,  padrao, campo("TIPO_FRETE")},
    {44, 102, comp12, campo("PLACA_VEICULO")},
    {44, 128, padrao, campo("CGC_TRANSPORTADORA")},
    {46, 2,   padrao, campo("ENDERECO_TRANSPORTADORA")},
    {46, 82,  padrao, campo("CIDADE_TRANSPORTADORA")},
    {46, 120, padrao, campo("UF_TRANSPORTADORA")},
    {46, 128, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {48, 12,  padrao, campo("QUANTIDADE_VOLUMES")},
    {48, 20,  padrao, campo("ESPECIE_VOLUMES")},
    {48, 116, padrao, mascara("PESO_BRUTO", "###.000")},
    {48, 142, padrao, mascara("PESO_LIQUIDO", "###.000")},
};

// Holds the same 22 places as kTotais, each with asterisks instead of a value. The two must be
// kept in step by hand: a box added or moved only in kTotais would stay blank on a sheet that the
// note continues from.
const Bloco kPreenchimento = {
    {39, 12, padrao, literal("******")}, {39, 44, padrao, literal("******")}, {39, 80, padrao, literal("******")},
    {39, 110, padrao, literal("******")}, {39, 138, padrao, literal("******")},
    {41, 12, padrao, literal("******")}, {41, 44, padrao, literal("******")}, {41, 80, padrao, literal("******")},
    {41, 110, padrao, literal("******")}, {41, 138, padrao, literal("******")},
    {44, 2, padrao, literal("****************")}, {46, 2, padrao, literal("****************")},
    {46, 82, padrao, literal("****************")},
    {44, 98, padrao, literal("**")}, {44, 102, padrao, literal("********")}, {44, 128, padrao, literal("********")},
    {46, 120, padrao, literal("***")}, {48, 12, padrao, literal("***")}, {46, 128, padrao, literal("*********")},
    {48, 20, padrao, literal("*****")}, {48, 116, padrao, literal("*******")}, {48, 142, padrao, literal("*******")},
};

// The number at the foot of every sheet.
const Bloco kNumero = {
    {62, 142, expandido, numeroFormulario("000000")},
};

// The number is repeated here at the place and in the pitch kNumero gives it, so a move has to be
// made in both, or the last sheet's number would stand apart from the others'. The customer text
// starts at 30 and has 65 columns before the total at 95, which the 60 respects.
const Bloco kRodape = {
    {61, 30,  padrao, ClienteCanhoto(60)},
    {61, 95,  padrao, literal("Valor Total: ") + mascara("VALOR_TOTAL", kValor)},
    {62, 142, expandido, numeroFormulario("000000")},
};

// Used by the continuation tables of both forms; a new label, mask or column changes both.
constexpr LinhaTransporte kATransportar = {"A TRANSPORTAR....    ", "##,###,##0.00", 28};
// Also shared by both forms. Only the column is fixed here; the row comes from each form's
// linhaContinuacao, giving 21 on the main form and 20 on the company-6 one.
constexpr LinhaTransporte kDeTransporte = {"DE TRANSPORTE .....  ", "###,###,##0.00", 10};

// Twelve lines from 20; a continued sheet's "DE TRANSPORTE" on 21 and eleven more from 22.
const DescricaoContinuacao kContinuacao = {
    .capacidade = 12,
    .linhaInicial = 19,
    .linhaContinuacao = 20,
    .linhasATransportar = 1,
    .aTransportar = kATransportar,
    .deTransporte = kDeTransporte,
    .quandoDeTransporte = TotalTransporte::MaiorQueZero,
    .preenchimento = &kPreenchimento,
    .todaPagina = &kNumero,
    .quebraAposUltima = true,
};

// Two rows by four columns make the eight places, each 16 columns from the next.
const GradeNcm kClassificacoes = {{57, 58}, {2, 18, 34, 50}};

// With ten pieces at most, a valued line shows up to 400 characters of its description and a text
// line up to 1400. The groups' texts have rows 32 to 34 before the body observation on 35, and the
// ICMS lines rows 50 to 52 before linhaAposTributacao. The etiqueta has to agree with the tag put
// before textoNotas in ImpressaoNotaAvulsaTramesk, so that all the statements of a run carry the
// same one.
const FormaTramesk kForma = {
    .cabecalho = kCabecalho,
    .itemValorado = kItem,
    .itemTexto = &kItemTexto,
    .larguraValorado = 40,
    .larguraTexto = 140,
    .pedacos = 10,
    .colunaDescricao = 12,
    .continuacao = kContinuacao,
    .linhaGrupos = 32,
    .corpo = kCorpo,
    .totais = kTotais,
    .linhaTributacao = 50,
    .colunaCabecalhoTributacao = 2,
    .linhaAposTributacao = 53,
    .colunaAdicionais = 2,
    .vencimentos = false,
    .classificacoes = kClassificacoes,
    .rodape = kRodape,
    .etiqueta = EtiquetaPrograma::Prg6201,
    .regimeDecreto = false,
};

// ---- The company-6 form

const Bloco kCabecalho6 = {
    {4,  108, comp12, literal("XX")},
    {4,  144, comp12, numeroFormulario("000000")},
    {9,  5,   padrao, campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {9,  50,  padrao, cfop("CODIGO_NATUREZA_OPERACAO")},
    {12, 5,   padrao, campo("NOME_CLIENTE")},
    {12, 105, padrao, documento("CGC_CLIENTE", "00.000.000/0000-00")},
    {12, 148, padrao, campo("DATA_EMISSAO")},
    {14, 5,   padrao, campo("ENDERECO_CLIENTE")},
    {14, 90,  padrao, campo("BAIRRO_CLIENTE")},
    {14, 124, padrao, campo("CEP_CLIENTE")},
    {14, 148, padrao, campo("DATA_SAIDA")},
    {16, 5,   padrao, campo("CIDADE_CLIENTE")},
    {16, 66,  padrao, campo("FONE_CLIENTE")},
    {16, 96,  padrao, campo("UF_CLIENTE")},
    {16, 106, padrao, Inscricao()},
};

// There is no weight column, and the IPI comes from ALIQUOTA_IPI and VALOR_IPI, where the main
// form's row reads IPI and IPI_VALOR. Space is tight: a description piece fills 22 to 61, and the
// classification fills 63 to 66, directly against the tax situation at 67, so a fifth character
// would run into it.
const Bloco kItem6 = {
    {item, 6,   padrao, campo("CODIGO_PRODUTO", retRec(7))},
    {item, 22,  padrao, texto("DESCRICAO")},
    {item, 63,  padrao, campo("CODIGO_CLASSIFICACAO", corte(4))},
    {item, 67,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 75,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 82,  padrao, mascara("QUANTIDADE", "00#.###", retRec(7))},
    {item, 97,  padrao, mascara("VALOR_UNITARIO", "###,###,##0.0000", retRec(10))},
    {item, 112, padrao, mascara("VALOR_TOTAL", kValor, retRec(10))},
    {item, 135, padrao, mascara("ICMS", "#0")},
    {item, 142, padrao, mascara("ALIQUOTA_IPI", "#0")},
    {item, 150, padrao, mascara("VALOR_IPI", kValor)},
};

// Thirteen items from 20 end on 32 and the carry line falls on 33, which leaves these rows free on
// first and continued sheets alike.
const Bloco kCorpo6 = {
    {35, 4, padrao, texto("CORPO_1")},
    {36, 4, padrao, texto("CORPO_2")},
};

// Each entry gives the old row and column, then the new ones: {44, 2, 44, 4} shifts the carrier's
// name two columns right. Places not listed, such as (44, 128) and (48, 12), stay where kTotais
// has them. This must stay below kTotais, since objects at this level are built in the order they
// are written.
const Bloco kTotais6 = kTotais.movendo({
    {44, 2, 44, 4}, {44, 98, 44, 100}, {44, 102, 44, 104},
    {46, 2, 46, 4}, {46, 82, 46, 84}, {46, 120, 46, 122},
    {48, 20, 48, 22}, {48, 116, 48, 118}, {48, 142, 48, 144},
});

// The same nine moves as kTotais6, in another order, so that the asterisks still fall in the boxes
// of the moved values. A move added to one list belongs in the other, and this too must follow the
// block it derives from.
const Bloco kPreenchimento6 = kPreenchimento.movendo({
    {44, 2, 44, 4}, {46, 2, 46, 4}, {46, 82, 46, 84}, {44, 98, 44, 100}, {44, 102, 44, 104},
    {46, 120, 46, 122}, {48, 20, 48, 22}, {48, 116, 48, 118}, {48, 142, 48, 144},
});

const Bloco kRodape6 = {
    {62, 31,  padrao, ClienteCanhoto(60)},
    {62, 96,  padrao, literal("Valor Total: ") + mascara("VALOR_TOTAL", kValor)},
    {62, 142, expandido, numeroFormulario("000000")},
};

// Thirteen lines from 20; a continued sheet's "DE TRANSPORTE" on 20 and twelve more from 21.
const DescricaoContinuacao kContinuacao6 = {
    .capacidade = 13,
    .linhaInicial = 19,
    .linhaContinuacao = 19,
    .linhasATransportar = 1,
    .aTransportar = kATransportar,
    .deTransporte = kDeTransporte,
    .quandoDeTransporte = TotalTransporte::MaiorQueZero,
    .preenchimento = &kPreenchimento6,
    .todaPagina = &kNumero,
    .quebraAposUltima = true,
};

// Only the first column differs from the main form's grid, so the first classification has 15
// columns instead of 16.
const GradeNcm kClassificacoes6 = {{57, 58}, {3, 18, 34, 50}};

// With no itemTexto, every line goes through kItem6, which is why both widths are 40; five pieces
// allow 200 characters of description. The 0 in linhaGrupos is no row: here the groups' texts take
// their place from where the items end. An empty etiqueta goes with the untagged textoNotas of
// this form's layout.
const FormaTramesk kForma6 = {
    .cabecalho = kCabecalho6,
    .itemValorado = kItem6,
    .itemTexto = nullptr,
    .larguraValorado = 40,
    .larguraTexto = 40,
    .pedacos = 5,
    .colunaDescricao = 22,
    .continuacao = kContinuacao6,
    .linhaGrupos = 0,
    .corpo = kCorpo6,
    .totais = kTotais6,
    .linhaTributacao = 51,
    .colunaCabecalhoTributacao = 3,
    .linhaAposTributacao = 54,
    .colunaAdicionais = 3,
    .vencimentos = true,
    .classificacoes = kClassificacoes6,
    .rodape = kRodape6,
    .etiqueta = std::nullopt,
    .regimeDecreto = true,
};

// One geometry for both forms: 66 lines at 6 per inch make an 11-inch page, and every row and
// column in the tables above counts on it.
const Geometria kGeometria = {66, 166, platform::LinesPerInch::Seis, platform::Pitch::S20cpp, std::nullopt};

// Reached only through the repasses of ImpressaoNotaAvulsaTramesk, with the same Chamada, and runs
// the whole selection by itself.
void ImpressaoNotaAvulsaTrameskEmpresa6(const Chamada& chamada)
{
    // The repasses must stay empty: the selection still has 6 as its highest company, so an entry
    // for 6 here would hand the run back to this same function without end.
    const DescricaoLeiauteAvulsa leiaute = {
        .geometria = kGeometria,
        .dialogoNotaAvulsa = true,
        .setup = false,
        .numeracao = Numeracao::DaNota,
        .repasses = {},
        .textoNotas = TextoCabecalho({.empresa = true, .nomeComCodigo = true}),
        .marcacao = {},
    };
    // The body object is itself what gets called for a note; its form must be the one that matches
    // the layout beside it, as nothing in this call ties the two together.
    ImprimeNotasAvulsas(chamada, leiaute, CorpoTramesk(kForma6));
}

} // namespace

// The choice of form is made once for the selection, not note by note. With companies 2 and 6 the
// highest is 6, and both go to the other form; with 6 and 7 the highest is 7, and even the
// company-6 notes print here.
void ImpressaoNotaAvulsaTramesk(const Chamada& chamada)
{
    // The tag is joined in front of the header statement's text here, while the other statements
    // take theirs from kForma.etiqueta; changing one means changing both.
    const DescricaoLeiauteAvulsa leiaute = {
        .geometria = kGeometria,
        .dialogoNotaAvulsa = true,
        .setup = true,
        .numeracao = Numeracao::DaNota,
        .repasses = {{6, &ImpressaoNotaAvulsaTrameskEmpresa6}},
        .textoNotas = Etiqueta(EtiquetaPrograma::Prg6201) + TextoCabecalho({.empresa = true, .nomeComCodigo = true}),
        .marcacao = {},
    };
    // Runs only the selections that the repasses did not take, with the tagged form that matches
    // this layout.
    ImprimeNotasAvulsas(chamada, leiaute, CorpoTramesk(kForma));
}

} // namespace tulva::layouts::manual_notes

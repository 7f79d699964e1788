// Duvesca's pre-printed manual-note form: the hand-over of the plants' companies, then one page a
// note: the header, the amount in words with the titles from its last line, a body of at most 20
// lines, the totals, carrier, producer line, ICMS lines, additional observations, classifications
// and the stub.
#include "layouts/manual_notes/ImpressaoNotaAvulsaDuvesca.h"

#include "frame/Biblioteca.h"
#include "frame/Digitos.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/Texto.h"
#include "layouts/base/ListaNcm.h"
#include "layouts/base/PedacosTexto.h"
#include "layouts/base/ProdutorMotorista.h"
#include "layouts/manual_notes/CicloNotaAvulsa.h"
#include "layouts/manual_notes/ConsultasNotaAvulsa.h"
#include "layouts/manual_notes/CorpoDuvesca.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

#include <optional>

namespace tulva::layouts::manual_notes {

using namespace Qt::StringLiterals;

namespace {

const char* const kValor = "###,###,##0.00";

// Decides the freight box in kTotais: the amount for exactly "2", "0,00" for another value.
bool FreteDoRemetente(const Contexto& x) { return x.linha.field(u"TIPO_FRETE"_s).asString() == u"2"; }

// HORA_SAIDA is read from the state's texts, unlike the two dates, which are columns of the note's
// row.
const Bloco kCabecalho = {
    {4,  98,  comp12, numeroFormulario("000000")},
    {6,  98,  padrao, literal("XX")},
    {12, 1,   padrao, campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {12, 52,  padrao, cfop("CODIGO_NATUREZA_OPERACAO")},
    {16, 1,   padrao, campo("NOME_CLIENTE")},
    {16, 96,  padrao, documento("CGC_CLIENTE", "00.000.000/0000-00")},
    {16, 140, padrao, campo("DATA_EMISSAO")},
    {19, 1,   padrao, campo("ENDERECO_CLIENTE")},
    {19, 83,  padrao, campo("BAIRRO_CLIENTE")},
    {19, 112, padrao, campo("CEP_CLIENTE")},
    {19, 140, padrao, campo("DATA_SAIDA")},
    {21, 1,   padrao, campo("CIDADE_CLIENTE")},
    {21, 61,  padrao, campo("FONE_CLIENTE")},
    {21, 89,  padrao, campo("UF_CLIENTE")},
    {21, 96,  padrao, quando(estrangeiro, literal("ISENTO"), campo("INSCRICAO_ESTADUAL_CLIENTE"))},
    {21, 140, padrao, texto("HORA_SAIDA")},
};

// A title, on the current line.
const Bloco kParcela = {
    {item, 101, padrao, campo("NUMERO_TITULO")},
    {item, 123, padrao, campo("DATA_VENCIMENTO")},
    {item, 145, padrao, mascara("VALOR", kValor, alinhaDireita(10))},
};

// DESCRICAO is a text of the state and not the row's column, since Corpo removes the accents and
// cuts it first; it must be stored before this block is printed.
const Bloco kItem = {
    {item, 1,   padrao, campo("CODIGO_PRODUTO", retRec(7))},
    {item, 11,  padrao, texto("DESCRICAO")},
    {item, 60,  padrao, mascara("QUANTIDADE", "00#.###", retRec(7))},
    {item, 70,  padrao, campo("CODIGO_CLASSIFICACAO", corte(4))},
    {item, 76,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 84,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 97,  padrao, mascara("PESO", "#####.00", retRec(6))},
    {item, 113, padrao, mascara("VALOR_UNITARIO", "###,###,##0.0000", retRec(10))},
    {item, 135, padrao, mascara("VALOR_TOTAL", kValor, retRec(10))},
    {item, 149, padrao, mascara("ICMS", "#0.0")},
    {item, 155, padrao, mascara("IPI", "#0.0")},
};

// Fixed rows, reached after the body has been checked. The lowest row of a body within its limit
// is 52, four above the first of these.
const Bloco kTotais = {
    {56, 19,  padrao, mascara("BASE_ICMS", kValor)},
    {56, 50,  padrao, mascara("IMPOSTO_ICMS", kValor)},
    {56, 85,  padrao, mascara("BASE_ICMS_SUBSTITUICAO", kValor)},
    {56, 115, padrao, mascara("VALOR_ICMS_SUBSTITUICAO", kValor)},
    {56, 145, padrao, mascara("TOTAL_PRODUTOS", kValor)},
    {59, 19,  padrao, quando(FreteDoRemetente, mascara("FRETE", kValor), literal("0,00"))},
    {59, 50,  padrao, literal("0,00")},
    {59, 85,  padrao, mascara("DESPESAS_ACESSORIAS", kValor)},
    {59, 115, padrao, mascara("VALOR_TOTAL_IPI", kValor)},
    {59, 145, padrao, mascara("VALOR_TOTAL", kValor)},
};

const Bloco kTransportador = {
    {63, 2,   padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {63, 95,  padrao, campo("TIPO_FRETE")},
    {63, 100, comp12, campo("PLACA_VEICULO")},
    {63, 126, padrao, campo("CGC_TRANSPORTADORA")},
    {65, 2,   padrao, campo("ENDERECO_TRANSPORTADORA")},
    {65, 90,  padrao, campo("CIDADE_TRANSPORTADORA")},
    {65, 120, padrao, campo("UF_TRANSPORTADORA")},
    {65, 126, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {68, 11,  padrao, campo("QUANTIDADE_VOLUMES")},
    {68, 20,  padrao, campo("ESPECIE_VOLUMES")},
    {68, 120, padrao, mascara("PESO_BRUTO", "###.00")},
    {68, 146, padrao, mascara("PESO_LIQUIDO", "###.00")},
};

// A row of the ICMS lines, on the current line.
const Bloco kTributacao = {
    {item, 81,  padrao, campo("CODIGO_NATUREZA_OPERACAO", alinhaDireita(7))},
    {item, 90,  padrao, mascara("BASE_CALCULO", "#,###,##0.00", alinhaDireita(12))},
    {item, 103, padrao, campo("OBSERVACAO", alinhaEsquerda(22))},
    {item, 128, padrao, mascara("IMPOSTO_DEBITADO", "#,###,##0.00", alinhaDireita(12))},
    {item, 145, padrao, mascara("ALIQUOTA", "##0.00")},
};

const Bloco kCanhoto = {
    {86, 36,  padrao, ClienteCanhoto(60)},
    {86, 104, padrao, literal("Valor Total: ") + mascara("VALOR_TOTAL", kValor)},
};

// Words in three pieces take 25 to 27, and five titles from 27 end on 31; words in one piece let
// the titles start on 25. Either way they stay above the first item on 33.
constexpr int kLinhaExtenso = 25;
// Further titles are not printed: a longer list would reach the items when the words take three
// pieces.
constexpr int kParcelas = 5;
constexpr int kLinhaItens = 32;        // the line before the first item
constexpr int kLarguraDescricao = 50;
constexpr int kPedacosDescricao = 4;   // characters 1-200
// Also the base of the ICMS lines: Corpo sets the row to it and moves on before each print,
// whether or not a producer line was printed.
constexpr int kLinhaProdutor = 71;
// The ICMS lines from 72, up to the line before the classifications' (77).
constexpr int kLinhasTributacao = 5;
// Two rows by four columns, so there are eight places. They start at column 84, to the right of
// the additional observations, which can share rows 77 and 78 but end at column 71.
const GradeNcm kClassificacoes = {{77, 78}, {84, 100, 116, 132}};

// Keeps what one run needs for all its notes: five queries with their SQL set, and the producer
// names, whose configuration is read here once and not note by note.
struct Consultas {
    Consultas()
        : itens(frame::DataModule_Library->Data_Base), parcelas(frame::DataModule_Library->Data_Base),
          grupos(frame::DataModule_Library->Data_Base), tributacao(frame::DataModule_Library->Data_Base),
          classificacoes(frame::DataModule_Library->Data_Base),
          produtor(NomesProdutor::LeConfiguracao(u"nota_saida_duvesca"_s, {2, 6}))
    {
        itens.setSql(QString::fromUtf8(Q_Itens_Estendido));
        parcelas.setSql(QString::fromUtf8(Q_Parcelas));
        grupos.setSql(ObservacoesGrupoIcms());
        tributacao.setSql(QString::fromUtf8(Q_Tributacao));
        classificacoes.setSql(QString::fromUtf8(Q_Classificacoes));
    }
    // Closes, binds and opens again, so the same object can be used for the next note; the name
    // given must be the parameter in that query's SQL.
    platform::Query& abre(platform::Query& q, const char* parametro, const QVariant& nota)
    {
        q.close();
        q.bind(QString::fromUtf8(parametro), nota);
        q.open();
        return q;
    }
    platform::Query itens, parcelas, grupos, tributacao, classificacoes;
    const NomesProdutor produtor;
};

// Prints one page. `estado.linha` is set anew for the words, the items and the ICMS lines, and
// inside those parts it runs on from line to line; `estado.linhasItens` counts the body alone and
// is checked before the totals.
void Corpo(NotaAvulsa& n, Consultas& q)
{
    platform::MatrixPrinter& p = n.impressora;
    platform::Dataset& nota = n.nota;
    EstadoNota& estado = n.estado;
    const QVariant seq = nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value();
    n.Imprime(kCabecalho);

    // The amount in words in three pieces of 80 from 25; the titles from the line of its last.
    estado.linha = kLinhaExtenso;
    ImprimePedacos(p, estado, Pedacos(frame::ValorPorExtenso(nota.field(u"VALOR_TOTAL"_s).asFloat()).toUpper(), 80, 3),
                   14);
    platform::Query& parcelas = q.abre(q.parcelas, "SEQUENCIAL_NOTA_SAIDA", seq);
    int k = 0;
    // The row is moved in the loop header, after the print, so the first title shares the line of
    // the last piece of the words.
    for (parcelas.first(); !parcelas.eof() && k < kParcelas; parcelas.next(), ++k, ++estado.linha)
        n.Imprime(kParcela, parcelas);
    parcelas.close();

    platform::Query& itens = q.abre(q.itens, "SEQ_NOTA", seq);
    estado.linha = kLinhaItens;
    estado.linhasItens = 0;
    for (itens.first(); !itens.eof(); itens.next()) {
        // At most four pieces of 50 characters. The first goes on the line with the item's
        // figures, the others under it.
        const QStringList pedacos = PedacosCorpo(frame::RemoveAcentos(itens.field(u"DESCRICAO"_s).asString()),
                                                 kLarguraDescricao, kPedacosDescricao);
        LinhaCorpo(estado);
        // An item with an empty description has no pieces; `value(0)` then gives an empty text,
        // and the figures are still printed.
        estado.textos.insert(u"DESCRICAO"_s, pedacos.value(0));
        n.Imprime(kItem, itens);
        for (int i = 1; i < pedacos.size(); ++i) {
            // Each further piece counts as a body line, so five items with four pieces each
            // already fill the 20.
            LinhaCorpo(estado);
            p.Imp(estado.linha, 11, pedacos[i]);
        }
    }
    itens.close();
    // To the free row under the last item, without counting it. After this the observations print
    // first and then move on.
    ++estado.linha;
    for (const QString& pedaco : PedacosCorpo(nota.field(u"OBSERVACOES_CORPO"_s).asString(), 150, 2)) {
        p.Imp(estado.linha, 11, pedaco);
        LinhaCorpo(estado);
    }
    platform::Query& grupos = q.abre(q.grupos, "sequencial_nota", seq);
    for (grupos.first(); !grupos.eof(); grupos.next())
        for (const QString& pedaco : PedacosCorpo(grupos.field(u"OBSERVACAO"_s).asString(), 143, 3)) {
            p.Imp(estado.linha, 11, pedaco);
            LinhaCorpo(estado);
        }
    grupos.close();
    // Leaves a blank row before the clause unless the body is nearly full: 18 counted lines give
    // 32 + 18 + 1 + 1 = 52, and 19 give 32 + 19 + 1 = 52 without the blank.
    if (estado.linhasItens < 19) ++estado.linha;
    const QString cif = ClausulaCif(nota.field(u"TIPO_FRETE"_s).asString(), nota.field(u"FRETE"_s).asFloat());
    if (!cif.isEmpty()) {
        // Counted by hand, as the clause is the last body line and the row need not move on.
        ++estado.linhasItens;
        p.Imp(estado.linha, 11, cif);
    }
    VerificaLimiteItens(estado, kLimiteCorpo);

    n.Imprime(kTotais);
    n.Imprime(kTransportador);
    // The producer line: not for company 15.
    if (nota.field(u"CODIGO_EMPRESA"_s).asFloat() != 15) {
        const QString produtor = LinhaProdutor(q.produtor, nota.field(u"CODIGO_EMPRESA"_s).value(),
                                               nota.field(u"RAZAO_SOCIAL_EMPRESA"_s).asString(),
                                               nota.field(u"SIF"_s).asString());
        if (!produtor.isEmpty()) p.Imp(kLinhaProdutor, 2, produtor);
    }
    estado.linha = kLinhaProdutor;
    platform::Query& tributacao = q.abre(q.tributacao, "SEQUENCIAL_NOTA_SAIDA", seq);
    int linhas = 0;
    // Five rows at most, on 72 to 76; further ones are not printed.
    for (tributacao.first(); !tributacao.eof() && linhas < kLinhasTributacao; tributacao.next(), ++linhas) {
        ++estado.linha;
        n.Imprime(kTributacao, tributacao);
    }
    tributacao.close();
    // The additional observations follow the ICMS lines directly: on 72 and 73 when there are
    // none, on 77 and 78 after five.
    ++estado.linha;
    const QString adicionais = frame::JuntaLinhas(nota.field(u"OBSERVACOES_ADICIONAIS"_s).asString());
    if (!adicionais.isEmpty()) {
        // Two lines of 70 characters; text after the 140th character is not printed.
        p.Imp(estado.linha, 2, adicionais.left(70));
        if (adicionais.size() > 70) p.Imp(estado.linha + 1, 2, adicionais.mid(70, 70));
    }

    platform::Query& classificacoes = q.abre(q.classificacoes, "SEQ_NOTA", seq);
    // The rows are first gathered as "code-classification" texts, because the grid is filled from
    // a list and not from the query.
    QStringList entradas;
    for (classificacoes.first(); !classificacoes.eof(); classificacoes.next())
        entradas << classificacoes.field(u"CODIGO_CLASSIFICACAO"_s).asString() + u'-'
                        + classificacoes.field(u"CLASSIFICACAO_FISCAL"_s).asString();
    classificacoes.close();
    ImprimeClassificacoes(p, entradas, kClassificacoes);
    n.Imprime(kCanhoto);
}

// Companies 4 and 5 are handed to functions of their own. For the rest, 86 lines at 8 per inch
// make 10.75 inches, and the stub needs the last of them, so the page length cannot be shortened
// without moving kCanhoto.
const DescricaoLeiauteAvulsa kLeiaute = {
    .geometria = {86, 160, platform::LinesPerInch::Oito, platform::Pitch::S20cpp, std::nullopt},
    .dialogoNotaAvulsa = false,
    .setup = true,
    .numeracao = Numeracao::DaNota,
    .pulaMilhao = false,
    .repasses = {{4, &ImpressaoNotaAvulsaDuvescaIbiuna}, {5, &ImpressaoNotaAvulsaDuvescaItajai}},
    .textoNotas = TextoCabecalho({.empresa = true, .nomeComCodigo = true}),
    .marcacao = {},
};

} // namespace

void ImpressaoNotaAvulsaDuvesca(const Chamada& chamada)
{
    // Built at the first note that reaches this form, so a run without one neither prepares the
    // queries nor reads the producer configuration.
    std::optional<Consultas> q;
    ImprimeNotasAvulsas(chamada, kLeiaute, [&](NotaAvulsa& n) {
        if (!q) q.emplace();
        Corpo(n, *q);
    });
}

} // namespace tulva::layouts::manual_notes

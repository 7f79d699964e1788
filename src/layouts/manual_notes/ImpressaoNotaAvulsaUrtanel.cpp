// Urtanel's wide pre-printed manual-note form: goods and services on one continuous sheet, the
// ICMS groups' texts taking lines of the product area.
#include "layouts/manual_notes/ImpressaoNotaAvulsaUrtanel.h"

#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/Texto.h"
#include "layouts/base/DuasAreas.h"
#include "layouts/base/EtiquetaPrograma.h"
#include "layouts/base/Formatos.h"
#include "layouts/base/HoraImpressa.h"
#include "layouts/manual_notes/CicloNotaAvulsa.h"
#include "layouts/manual_notes/ConsultasNotaAvulsa.h"
#include "layouts/manual_notes/ItensProdutoServico.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

#include <optional>

namespace tulva::layouts::manual_notes {

using namespace Qt::StringLiterals;

namespace {

// Prints each manual note by running CorpoUrtanel inside the ImprimeNotasAvulsas cycle. The layout
// lives in constant tables of line, column, font and content, while the code opens the queries,
// pages the items and works out the values that are not plain columns. Those values travel through
// estado.textos and the current item line through estado.linha, so both must be set before the
// n.Imprime call that prints the table reading them. The five statements in Consultas are prepared
// once and run again for each note with its SEQUENCIAL_NOTA_SAIDA as key. The totals and the last
// stub come after the paging, since they belong to the sheet on which the items end.
const char* const kValor = "###,###,##0.00";

// Condition for the code column of kProduto: the mask is meant for rows whose CODIGO_PRODUTO is
// not null.
bool comCodigo(const Contexto& x) { return !x.linha.field(u"CODIGO_PRODUTO"_s).isNull(); }

// Every entry has a fixed line, so the table prints the same whatever estado.linha holds. That
// lets it serve both the first sheet and the reprinted header of a continued one.
const Bloco kCabecalho = {
    {4,  110, padrao, literal("XX")},
    {4,  155, padrao, numeroFormulario("000000")},
    {11, 2,   padrao, campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {11, 62,  padrao, cfop("CODIGO_NATUREZA_OPERACAO")},
    {15, 2,   padrao, campo("NOME_CLIENTE")},
    {15, 110, padrao, documento("CGC_CLIENTE", "00.000.000/0000-00")},
    {15, 151, padrao, campo("DATA_EMISSAO")},
    {17, 2,   padrao, campo("ENDERECO_CLIENTE")},
    {17, 90,  padrao, campo("BAIRRO_CLIENTE")},
    {17, 130, padrao, campo("CEP_CLIENTE")},
    {17, 151, padrao, campo("DATA_SAIDA")},
    {20, 2,   padrao, campo("CIDADE_CLIENTE")},
    {20, 75,  padrao, campo("FONE_CLIENTE")},
    {20, 103, padrao, campo("UF_CLIENTE")},
    {20, 115, padrao, quando(estrangeiro, literal("ISENTO"), campo("INSCRICAO_ESTADUAL_CLIENTE"))},
};
// Kept apart from kCabecalho because the time goes just on reprinted headers; the first sheet's
// header is printed without it. HORA must be put in estado.textos first.
const Bloco kHora = {
    {20, 152, padrao, texto("HORA")},
};

// DESCRICAO is the piece stored in estado.textos, not the column of the row, which may be longer
// than the space. The unit is cut to three characters because it starts at 100 and the quantity at
// 103.
const Bloco kProduto = {
    {item, 1,   padrao, quando(comCodigo, mascara("CODIGO_PRODUTO", "#####", retRec(5)))},
    {item, 11,  padrao, texto("DESCRICAO")},
    {item, 69,  padrao, mascara("PESO", "##,###.000", retRec(12))},
    {item, 87,  padrao, campo("CODIGO_CLASSIFICACAO", corte(4))},
    {item, 93,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 100, padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 103, padrao, mascara("QUANTIDADE", "00#.###", retRec(7))},
    {item, 122, padrao, mascara("VALOR_UNITARIO", kValor, retRec(9))},
    {item, 145, padrao, mascara("VALOR_TOTAL", kValor, retRec(10))},
    {item, 160, padrao, mascara("ICMS", "#0")},
};
// TOTAL_RETIDO arrives already formatted, as the amount is handed to the callback and is not read
// from a column here.
const Bloco kRetido = {
    {item, 8, comp12, literal("Imposto de Renda Retido na Fonte ") + texto("TOTAL_RETIDO")},
};

// Two entries are not read from the note: VALOR_TOTAL_PRODUTO and DOCUMENTO_TRANSPORTADORA must be
// in estado.textos before this table is printed.
const Bloco kTotais = {
    {60, 3,   padrao, mascara("BASE_ICMS", kValor, retRec(10))},
    {60, 40,  padrao, mascara("IMPOSTO_ICMS", kValor, retRec(10))},
    {60, 145, padrao, texto("VALOR_TOTAL_PRODUTO", retRec(10))},
    {63, 3,   padrao, mascara("FRETE", kValor, retRec(10))},
    {63, 60,  padrao, mascara("DESPESAS_ACESSORIAS", kValor, retRec(10))},
    {63, 110, padrao, mascara("VALOR_TOTAL_IPI", kValor, retRec(10))},
    {63, 145, padrao, mascara("VALOR_TOTAL", kValor, retRec(10))},
    {67, 2,   padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {67, 89,  padrao, campo("TIPO_FRETE")},
    {67, 105, padrao, campo("PLACA_VEICULO")},
    {67, 135, padrao, texto("DOCUMENTO_TRANSPORTADORA")},
    {69, 2,   padrao, campo("ENDERECO_TRANSPORTADORA")},
    {69, 75,  padrao, campo("CIDADE_TRANSPORTADORA")},
    {69, 124, padrao, campo("UF_TRANSPORTADORA")},
    {69, 135, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {72, 6,   padrao, campo("QUANTIDADE_VOLUMES")},
    {72, 30,  padrao, campo("ESPECIE_VOLUMES")},
    {72, 50,  padrao, campo("MARCA")},
    {72, 90,  padrao, mascara("PESO_BRUTO", "###.00", retRec(10))},
    {72, 150, padrao, mascara("PESO_LIQUIDO", "###.00", retRec(10))},
};

// The stub line, on every sheet.
const Bloco kCanhoto = {
    {90, 80,  padrao, campo("NOME_FANTAZIA")},
    {90, 132, padrao, campo("PLACA_VEICULO")},
    {90, 151, padrao, numeroFormulario("000000")},
};

// The boxes of a sheet the note goes on from, crossed out.
const Bloco kPreenchimento = {
    {60, 3, padrao, literal("**********")}, {60, 40, padrao, literal("**********")}, {60, 77, padrao, literal("**********")},
    {60, 115, padrao, literal("**********")}, {60, 145, padrao, literal("**********")},
    {63, 3, padrao, literal("**********")}, {63, 40, padrao, literal("**********")}, {63, 77, padrao, literal("**********")},
    {63, 115, padrao, literal("**********")}, {63, 145, padrao, literal("**********")},
    {67, 3, padrao, literal("********************")}, {67, 89, padrao, literal("**")}, {67, 124, padrao, literal("**")},
    {67, 105, padrao, literal("**********")}, {67, 135, padrao, literal("**********")},
    {69, 3, padrao, literal("********************")}, {69, 75, padrao, literal("********************")},
    {69, 124, padrao, literal("**")}, {69, 135, padrao, literal("**********")},
    {72, 3, padrao, literal("**")}, {72, 30, padrao, literal("**********")}, {72, 45, padrao, literal("**********")},
    {72, 75, padrao, literal("**********")}, {72, 105, padrao, literal("**********")}, {72, 150, padrao, literal("**********")},
};

// Products from 31 on every sheet, the services from 45; the rest as Linferro's.
const DescricaoDuasAreas kAreas = {
    .produtoInicial = 31,
    .produtoContinuacao = 31,
    .produtosPorFolha = 10,
    .servicoInicial = 45,
    .servicosPorPasso = 5,
    .retemUltimo = 12,
    .larguraContagem = 27,
    .pedacosContagem = 4,
    .colunaPedacoProduto = 11,
    .fontePedacoProduto = padrao,
    .larguraServico = 27,
    .colunaServico = 8,
    .fonteServico = comp12,
    .aTransportar = {"A TRANSPORTAR....    ", "##,###,##0.00", 28},
    .deTransporteProduto = {"DE TRANSPORTE ..... ", "###,###,##0.00", 8},
    .deTransporteServico = {"DE TRANSPORTE ..... ", "###,###,##0.00", 2},
};

// The titles, two a line from 25: at most twelve, so that they end above the product area (31).
struct ColunasParcela {
    int valor, vencimento;
};
// Indexed by the title's position modulo 2: titles 0, 2, 4 use columns 52 and 90, titles 1, 3, 5
// use 120 and 149.
const ColunasParcela kParcelas[] = {{52, 90}, {120, 149}};
constexpr int kLinhaParcelas = 25;
constexpr int kMaximoParcelas = 12;
// The observations below the products end above the next block the note prints: the service
// area (45) on a note with services, else the totals (60).
constexpr int kUltimaLinhaComServicos = 44;
constexpr int kUltimaLinhaSemServicos = 59;

// The empty repasses list hands no company over to another form. Any line or column added to the
// tables has to stay within the 96 lines and 175 columns set here.
const DescricaoLeiauteAvulsa kLeiaute = {
    .geometria = {96, 175, platform::LinesPerInch::Oito, platform::Pitch::S20cpp, true, true},
    .dialogoNotaAvulsa = true,
    .setup = true,
    .previaImprime = true,
    .numeracao = Numeracao::DaNota,
    .pulaMilhao = false,
    .repasses = {},
    .textoNotas = TextoCabecalho({.empresa = false, .nomeComCodigo = true}),
    .marcacao = {},
};

// The constructor reads the connection from DataModule_Library, so that object must exist before
// the first note is printed.
struct Consultas {
    Consultas()
        : produtos(frame::DataModule_Library->Data_Base), servicos(frame::DataModule_Library->Data_Base),
          parcelas(frame::DataModule_Library->Data_Base), grupos(frame::DataModule_Library->Data_Base),
          totais(frame::DataModule_Library->Data_Base)
    {
        produtos.setSql(QString::fromUtf8(Q_Produtos_Urtanel));
        servicos.setSql(QString::fromUtf8(Q_Servicos));
        parcelas.setSql(QString::fromUtf8(Q_Parcelas));
        // The ICMS groups' observations run under the form's program tag; its other statements
        // are untagged.
        grupos.setSql(Etiqueta(EtiquetaPrograma::Prg7962) + ObservacoesGrupoIcms());
        totais.setSql(QString::fromUtf8(Q_Totais_Produto_Servico));
    }
    // Runs one of the prepared statements for a note. The parameter's name is an argument because
    // the statements do not agree on it: SEQ_NOTA, SEQUENCIAL_NOTA_SAIDA, sequencial_nota and
    // Sequencial are all in use.
    platform::Query& abre(platform::Query& q, const char* parametro, const QVariant& nota)
    {
        // Closing first lets the same query take the next note's key; its SQL stays as the
        // constructor set it.
        q.close();
        q.bind(QString::fromUtf8(parametro), nota);
        q.open();
        return q;
    }
    // Products and services need a query each because both are open at once while the areas are
    // paged.
    platform::Query produtos, servicos, parcelas, grupos, totais;
};

// Cuts a description into a first piece of 27 characters and further ones of 32, seven pieces at
// most, so text past 27 + 6 * 32 = 219 characters is dropped. A text of 70 gives pieces of 27, 32
// and 11. An empty description still gives one empty piece, so the list is never empty.
QStringList PedacosProduto(const platform::Dataset& d)
{
    const QString t = frame::JuntaLinhas(frame::RemoveAcentos(d.field(u"DESCRICAO"_s).asString()));
    QStringList pedacos{t.left(27)};
    for (int inicio = 27; inicio < t.size() && pedacos.size() < 7; inicio += 32) pedacos << t.mid(inicio, 32);
    return pedacos;
}

// A text in pieces of `largura` at column 1 from the current line while what is left is not
// blank, the lines past `ultima` dropped.
void ImprimeObservacao(platform::MatrixPrinter& p, int& linha, int ultima, const QString& texto, int largura)
{
    QString t = frame::JuntaLinhas(texto);
    // A blank text prints nothing and leaves linha where it was, and trailing blanks take no extra
    // line. A blank piece with text after it does take one.
    while (!t.trimmed().isEmpty()) {
        // linha goes on counting past ultima, so once the space is used up the texts that follow
        // are dropped too. With 310 characters in pieces of 150, linha 43 and ultima 44, the first
        // two pieces print on 43 and 44, the last 10 characters are lost and linha ends at 46.
        if (linha <= ultima) p.Imp(linha, 1, t.left(largura));
        t.remove(0, largura);
        ++linha;
    }
}

void CorpoUrtanel(NotaAvulsa& n, Consultas& q)
{
    platform::MatrixPrinter& p = n.impressora;
    platform::Dataset& nota = n.nota;
    EstadoNota& estado = n.estado;
    const QVariant seq = nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value();
    n.Imprime(kCabecalho);

    platform::Query& parcelas = q.abre(q.parcelas, "SEQUENCIAL_NOTA_SAIDA", seq);
    int k = 0;
    // Titles past the twelfth are left out without notice; a further line would fall on 31, where
    // the products start.
    for (parcelas.first(); !parcelas.eof() && k < kMaximoParcelas; parcelas.next(), ++k) {
        const ColunasParcela& c = kParcelas[k % 2];
        // Two titles share a line: k = 0 and 1 give 25, k = 5 gives 27 in the right-hand columns,
        // and k = 11 gives 30.
        const int linha = kLinhaParcelas + k / 2;
        p.Imp(linha, c.valor,
              frame::AlinhaDireita(platform::formatFloat(QString::fromUtf8(kValor), parcelas.field(u"VALOR"_s).asFloat()), 10));
        p.Imp(linha, c.vencimento, TextoDoCampo(parcelas.field(u"DATA_VENCIMENTO"_s)));
    }
    parcelas.close();

    platform::Query& produtos = q.abre(q.produtos, "SEQ_NOTA", seq);
    platform::Query& servicos = q.abre(q.servicos, "SEQ_NOTA", seq);
    // Taken now because the services query is already closed when the limit for the observations
    // is chosen.
    const bool comServicos = !servicos.isEmpty();
    // The callbacks hold references to n and estado, and saida a pointer to the printer, so the
    // object must not outlive this call.
    SaidaDuasAreas saida{
        .impressora = &p,
        .pedacosProduto = &PedacosProduto,
        .produto =
            [&](const platform::Dataset& d, int linha, const QString& pedaco) {
                // The line and the piece go into estado first, since kProduto reads both from
                // there; passing d makes the other columns come from the product row.
                estado.linha = linha;
                estado.textos.insert(u"DESCRICAO"_s, pedaco);
                n.Imprime(kProduto, d);
            },
        .semProduto = [](const platform::Dataset& d, int) { return d.field(u"TIPO"_s).asString() != u"I"; },
        .textoServico =
            [](const platform::Dataset& d) {
                // Returned whole, unlike the product's description, which PedacosProduto has
                // already cut.
                return frame::JuntaLinhas(frame::RemoveAcentos(d.field(u"DESCRICAO"_s).asString()));
            },
        .inicioServico = {},
        .retido =
            [&](const platform::Dataset& d, int linha, double total) {
                estado.linha = linha;
                estado.textos.insert(u"TOTAL_RETIDO"_s, platform::formatFloat(QString::fromUtf8(kValor), total));
                n.Imprime(kRetido, d);
            },
        .preenchimento =
            [&] {
                n.Imprime(kPreenchimento);
                // Stub of a sheet being left; the last sheet gets its own at the end of
                // CorpoUrtanel.
                n.Imprime(kCanhoto);
            },
        .cabecalho =
            [&] {
                n.Imprime(kCabecalho);
                // Taken afresh at each reprint, so the sheets of one note can show different
                // times.
                estado.textos.insert(u"HORA"_s, HoraImpressa(frame::Data_Base()).toString(u"hh:mm:ss"_s));
                n.Imprime(kHora);
            },
    };
    PaginasDuasAreas areas(kAreas, std::move(saida));
    areas.Imprime(produtos, servicos);
    produtos.close();
    servicos.close();

    // Read after the paging, when it tells where the products ended. The body observation and the
    // group texts share this counter, so each starts below the one before.
    int linha = areas.linhaProduto();
    // If the products end with linha at 41, a note with services has four lines left (41 to 44)
    // and one without has nineteen (41 to 59).
    const int ultima = comServicos ? kUltimaLinhaComServicos : kUltimaLinhaSemServicos;
    ImprimeObservacao(p, linha, ultima, nota.field(u"OBSERVACOES_CORPO"_s).asString(), 150);
    platform::Query& grupos = q.abre(q.grupos, "sequencial_nota", seq);
    for (grupos.first(); !grupos.eof(); grupos.next())
        ImprimeObservacao(p, linha, ultima, grupos.field(u"OBSERVACAO"_s).asString(), 145);
    grupos.close();

    platform::Query& totais = q.abre(q.totais, "Sequencial", seq);
    // The products' total comes from a query of its own, so it is passed as text to kTotais, which
    // is printed without that query's row.
    estado.textos.insert(u"VALOR_TOTAL_PRODUTO"_s, platform::formatFloat(QString::fromUtf8(kValor),
                                                                          totais.field(u"VALOR_TOTAL_PRODUTO"_s).asFloat()));
    totais.close();
    const QString transportadora = nota.field(u"CGC_TRANSPORTADORA"_s).asString();
    // The entry is set even when the note has no carrier document, in which case the formatting is
    // skipped and the box gets an empty text.
    estado.textos.insert(u"DOCUMENTO_TRANSPORTADORA"_s,
                         transportadora.isEmpty() ? QString() : DocumentoTransportadora(transportadora, u"J"_s));
    n.Imprime(kTotais);

    if (!nota.field(u"OBSERVACOES_ADICIONAIS"_s).isNull()) {
        const QString adicionais = frame::JuntaLinhas(nota.field(u"OBSERVACOES_ADICIONAIS"_s).asString());
        p.Imp(82, 26, adicionais.left(60));
        if (adicionais.size() > 60) p.Imp(83, 26, adicionais.mid(60, 60));
    }
    n.Imprime(kCanhoto);
}

} // namespace

void ImpressaoNotaAvulsaUrtanel(const Chamada& chamada)
{
    // Declared outside the callback so that the prepared queries last from one note to the next,
    // and left empty so that a run without notes builds none.
    std::optional<Consultas> q;
    ImprimeNotasAvulsas(chamada, kLeiaute, [&](NotaAvulsa& n) {
        if (!q) q.emplace();
        CorpoUrtanel(n, *q);
    });
}

} // namespace tulva::layouts::manual_notes

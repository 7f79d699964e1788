// Linferro's pre-printed manual-note form: goods and services on one continuous sheet, a public
// body's discounted ICMS or the reduced bases below the items.
#include "layouts/manual_notes/ImpressaoNotaAvulsaLinferro.h"

#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/Texto.h"
#include "layouts/base/DuasAreas.h"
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

const char* const kValor = "###,###,##0.00";

// The ICMS a sale to a public body has discounted: over the note's items whose tax situation is
// registered, ROUND(base x rate) / 100 (halves away from zero) of the base less the item's
// reduction and the note's discount percentage at the item's ICMS rate; with RECUPERA_IPI 1, of
// the base less the discount at its IPI rate (items above 0); and of the first base at its ISS
// rate (items with ISS above 0).
const char* const Q_Icms_Descontado = R"(
    WITH d AS (
        SELECT coalesce(sum(ds.percentual), 0) AS percentual
          FROM tulva_mat.nota_saida_desconto ds
         WHERE ds.sequencial_nota_saida = :sequencial_nota_saida),
    i AS (
        SELECT coalesce(ns.valor_total, 0) AS valor_total,
               coalesce(ns.valor_total, 0) - coalesce(ns.valor_total, 0) * coalesce(ns.reducao_base_icms, 0) / 100
                   - coalesce(ns.valor_total, 0) * d.percentual / 100 AS base_icms,
               coalesce(ns.valor_total, 0) - coalesce(ns.valor_total, 0) * d.percentual / 100 AS base_ipi,
               coalesce(ns.aliquota_icms_nfe, 0) AS icms, coalesce(ns.aliquota_ipi_nfe, 0) AS ipi,
               coalesce(ns.aliquota_issqn_nfe, 0) AS iss
          FROM tulva_mat.item_nota_servico ns
          CROSS JOIN d
         WHERE ns.sequencial_nota_saida = :sequencial_nota_saida
           AND EXISTS (SELECT 1 FROM tulva_fis.situacao_tributaria st WHERE st.codigo = ns.situacao_icms))
    SELECT coalesce((SELECT sum(round(i.base_icms * i.icms) / 100) FROM i), 0)
         + coalesce((SELECT sum(round(i.base_ipi * i.ipi) / 100) FROM i
                      WHERE i.valor_total > 0
                        AND (SELECT max(c.recupera_ipi) FROM tulva.config_tulva c) = 1), 0)
         + coalesce((SELECT sum(round(i.base_icms * i.iss) / 100) FROM i WHERE i.iss > 0), 0) AS valor_icms)";

// The reduced bases by rate: the note's distinct tax rows (rate, base) when it has an item whose
// product's ICMS group item for the note's category, the customer's region and the item's tax
// situation reduces the base, the item's reduction, the row's rate and the group item's reduction
// all above 0.
const char* const Q_Bases_Reduzidas = R"(
    SELECT x.aliquota, 'Base Calc.Reduzida' || CAST(trim_scale(x.aliquota) AS text) || '%.R$' AS observacao,
           sum(x.base_calculo) AS base_calculo
      FROM (SELECT DISTINCT t.aliquota, t.base_calculo
              FROM tulva_fis.tributacao_saida t
              JOIN tulva_mat.nota_saida n ON n.sequencial_nota_saida = t.sequencial_nota_saida
              JOIN tulva_mat.item_nota_servico ns ON ns.sequencial_nota_saida = n.sequencial_nota_saida
              JOIN tulva_ven.produto p ON CAST(p.codigo_produto AS varchar) = ns.codigo_produto
              JOIN tulva_fin.cliente c ON c.codigo_cliente = n.codigo_cliente
              JOIN tulva_mat.estado e ON e.uf = c.uf
              JOIN tulva_ven.item_grupo_icms g ON g.sequencial_grupo_icms = p.sequencial_grupo_icms
                                              AND g.sequencial_categoria_pedido = n.sequencial_categoria_pedido
                                              AND g.codigo_regiao_uf = e.codigo_regiao_uf
                                              AND g.codigo_situacao_tributaria = ns.situacao_icms
             WHERE t.sequencial_nota_saida = :sequencial_nota
               AND ns.reducao_base_icms > 0 AND t.aliquota > 0 AND g.reducao > 0) x
     GROUP BY x.aliquota
     ORDER BY x.aliquota)";

// Whether one of the note's items is a registered product.
const char* const Q_Produto_Cadastrado = R"(
    SELECT DISTINCT n.sequencial_nota_saida
      FROM tulva_mat.nota_saida n
      JOIN tulva_fin.cliente c ON c.codigo_cliente = n.codigo_cliente
      JOIN tulva_mat.item_nota_servico ns ON ns.sequencial_nota_saida = n.sequencial_nota_saida
      JOIN tulva_ven.produto p ON CAST(p.codigo_produto AS varchar) = ns.codigo_produto
     WHERE n.sequencial_nota_saida = :sequencial_nota)";

bool comCodigo(const Contexto& x) { return !x.linha.field(u"CODIGO_PRODUTO"_s).isNull(); }

const Bloco kCabecalho = {
    {6,  52, padrao,    literal("XX")},
    {6,  70, expandido, numeroFormulario("000000")},
    {11, 2,  comp17,    campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {11, 28, comp20,    cfop("CODIGO_NATUREZA_OPERACAO")},
    {14, 2,  comp17,    campo("NOME_CLIENTE", corte(94))},
    {14, 53, padrao,    documento("CGC_CLIENTE", "00.000.000/0000-00")},
    {14, 73, padrao,    campo("DATA_EMISSAO")},
    {16, 2,  comp17,    campo("ENDERECO_CLIENTE", corte(77))},
    {16, 49, comp17,    campo("BAIRRO_CLIENTE", corte(23))},
    {16, 62, padrao,    campo("CEP_CLIENTE")},
    {16, 73, padrao,    campo("DATA_SAIDA")},
    {18, 2,  padrao,    campo("CIDADE_CLIENTE")},
    {18, 38, comp17,    campo("FONE_CLIENTE")},
    {18, 49, padrao,    campo("UF_CLIENTE")},
    {18, 53, padrao,    quando(estrangeiro, literal("ISENTO"), campo("INSCRICAO_ESTADUAL_CLIENTE"))},
};
const Bloco kHora = {
    {18, 74, padrao, texto("HORA")},
};

// Every text of a product line in comp12.
const Bloco kProduto = {
    {item, 2,  comp12, quando(comCodigo, mascara("CODIGO_PRODUTO", "#####", retRec(5)))},
    {item, 8,  comp12, texto("DESCRICAO")},
    {item, 31, comp12, campo("CODIGO_NATUREZA_OPERACAO", corte(25))},
    {item, 36, comp12, campo("CODIGO_CLASSIFICACAO", corte(4))},
    {item, 40, comp12, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 44, comp12, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 46, comp12, mascara("QUANTIDADE", "00#.###", retRec(7))},
    {item, 55, comp12, mascara("VALOR_UNITARIO", kValor, retRec(9))},
    {item, 65, comp12, mascara("VALOR_TOTAL", kValor, retRec(10))},
    {item, 76, comp12, mascara("ICMS", "#0")},
};
const Bloco kRetido = {
    {item, 8, comp12, literal("Imposto de Renda Retido na Fonte ") + texto("TOTAL_RETIDO")},
};

// On a note with services: its ISS and the services' total.
const Bloco kServicos = {
    {42, 70, padrao, mascara("VALOR_ISS", kValor, retRec(10))},
    {44, 70, padrao, mascara("VALOR_TOTAL_SERVICO", kValor, retRec(10))},
};
const Bloco kProdutos = {
    {47, 70, padrao, mascara("VALOR_TOTAL_PRODUTO", kValor, retRec(10))},
};

const Bloco kTotais = {
    {47, 3,  padrao, mascara("BASE_ICMS", kValor, retRec(10))},
    {47, 20, padrao, mascara("IMPOSTO_ICMS", kValor, retRec(10))},
    {49, 3,  padrao, mascara("FRETE", kValor, retRec(10))},
    {49, 36, padrao, mascara("DESPESAS_ACESSORIAS", kValor, retRec(10))},
    {49, 50, padrao, mascara("VALOR_TOTAL_IPI", kValor, retRec(10))},
    {49, 70, padrao, mascara("VALOR_TOTAL", kValor, retRec(10))},
    {52, 2,  padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {52, 50, padrao, campo("TIPO_FRETE")},
    {52, 53, comp12, campo("PLACA_VEICULO")},
    {52, 65, padrao, texto("DOCUMENTO_TRANSPORTADORA")},
    {54, 2,  padrao, campo("ENDERECO_TRANSPORTADORA")},
    {54, 44, padrao, campo("CIDADE_TRANSPORTADORA")},
    {54, 62, padrao, campo("UF_TRANSPORTADORA")},
    {54, 66, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {56, 6,  padrao, campo("QUANTIDADE_VOLUMES")},
    {56, 19, padrao, campo("ESPECIE_VOLUMES")},
    {56, 33, padrao, campo("MARCA")},
    {56, 56, padrao, mascara("PESO_BRUTO", "###.00", retRec(10))},
    {56, 70, padrao, mascara("PESO_LIQUIDO", "###.00", retRec(10))},
    {69, 24, comp17, campo("NOME_CLIENTE", corte(60))},
    {69, 57, padrao, mascara("VALOR_TOTAL", "#0.00", retRec(10))},
    {69, 71, expandido, numeroFormulario("000000")},
};

// The boxes of a sheet the note goes on from, crossed out (rows 42 and 44 only on a note with
// services), and the number at its foot.
const Bloco kPreenchimentoServicos = {
    {42, 70, padrao, literal("******")},
    {44, 70, padrao, literal("******")},
};
const Bloco kPreenchimento = {
    {47, 2, padrao, literal("**********")}, {47, 20, padrao, literal("**********")}, {47, 36, padrao, literal("**********")},
    {47, 50, padrao, literal("**********")}, {47, 67, padrao, literal("**********")},
    {49, 2, padrao, literal("**********")}, {49, 20, padrao, literal("**********")}, {49, 36, padrao, literal("**********")},
    {49, 50, padrao, literal("**********")}, {49, 67, padrao, literal("**********")},
    {52, 2, padrao, literal("********************")}, {52, 53, padrao, literal("**********")},
    {52, 63, padrao, literal("**")}, {52, 67, padrao, literal("**********")},
    {54, 2, padrao, literal("********************")}, {54, 44, padrao, literal("********************")},
    {54, 63, padrao, literal("**")}, {54, 67, padrao, literal("**********")},
    {56, 2, padrao, literal("**")}, {56, 15, padrao, literal("**********")}, {56, 33, padrao, literal("**********")},
    {56, 44, padrao, literal("**********")}, {56, 57, padrao, literal("**********")}, {56, 71, padrao, literal("**********")},
    {69, 71, expandido, numeroFormulario("000000")},
};

// Products from 25 on every sheet, ten lines a sheet, the estimate by pieces of 27 (four at most);
// services from 39, five lines a step, texts in pieces of 27, all in comp12.
const DescricaoDuasAreas kAreas = {
    .produtoInicial = 25,
    .produtoContinuacao = 25,
    .produtosPorFolha = 10,
    .servicoInicial = 39,
    .servicosPorPasso = 5,
    .retemUltimo = 12,
    .larguraContagem = 27,
    .pedacosContagem = 4,
    .colunaPedacoProduto = 8,
    .fontePedacoProduto = comp12,
    .larguraServico = 27,
    .colunaServico = 8,
    .fonteServico = comp12,
    .aTransportar = {"A TRANSPORTAR....    ", "##,###,##0.00", 28},
    .deTransporteProduto = {"DE TRANSPORTE ..... ", "###,###,##0.00", 8},
    .deTransporteServico = {"DE TRANSPORTE ..... ", "###,###,##0.00", 2},
};

// The instalments, three a line from 21: at most twelve, so that they end above the product
// area's first line (25).
struct ColunasParcela {
    int vencimento, valor;
};
const ColunasParcela kParcelas[] = {{8, 19}, {34, 45}, {60, 71}};
constexpr int kLinhaParcelas = 21;
constexpr int kMaximoParcelas = 12;
// The observations from 59, on the lines above the stub (69).
constexpr int kLinhaObservacoes = 59;
constexpr int kUltimaLinhaObservacoes = 68;
constexpr int kLarguraObservacao = 70;

const DescricaoLeiauteAvulsa kLeiaute = {
    .geometria = {72, 83, platform::LinesPerInch::Seis, platform::Pitch::S10cpp, true, true},
    .dialogoNotaAvulsa = false,
    .setup = true,
    .previaImprime = false,
    .numeracao = Numeracao::DaNota,
    .pulaMilhao = false,
    .repasses = {},
    .textoNotas = TextoCabecalho({.empresa = false, .nomeComCodigo = true}),
    .marcacao = {},
};

// The statements of a call, prepared once and bound per note.
struct Consultas {
    Consultas()
        : produtos(frame::DataModule_Library->Data_Base), servicos(frame::DataModule_Library->Data_Base),
          parcelas(frame::DataModule_Library->Data_Base), grupos(frame::DataModule_Library->Data_Base),
          icms(frame::DataModule_Library->Data_Base), bases(frame::DataModule_Library->Data_Base),
          cadastrado(frame::DataModule_Library->Data_Base), totais(frame::DataModule_Library->Data_Base)
    {
        produtos.setSql(QString::fromUtf8(Q_Produtos_Servico));
        servicos.setSql(QString::fromUtf8(Q_Servicos));
        parcelas.setSql(QString::fromUtf8(Q_Parcelas));
        grupos.setSql(ObservacoesGrupoIcms());
        icms.setSql(QString::fromUtf8(Q_Icms_Descontado));
        bases.setSql(QString::fromUtf8(Q_Bases_Reduzidas));
        cadastrado.setSql(QString::fromUtf8(Q_Produto_Cadastrado));
        totais.setSql(QString::fromUtf8(Q_Totais_Produto_Servico));
    }
    platform::Query& abre(platform::Query& q, const char* parametro, const QVariant& nota)
    {
        q.close();
        q.bind(QString::fromUtf8(parametro), nota);
        q.open();
        return q;
    }
    platform::Query produtos, servicos, parcelas, grupos, icms, bases, cadastrado, totais;
};

// A product's description: characters 1-27 with its line, then pieces of 32 (seven lines at most,
// characters 1-219).
QStringList PedacosProduto(const platform::Dataset& d)
{
    const QString t = frame::JuntaLinhas(frame::RemoveAcentos(d.field(u"DESCRICAO"_s).asString()));
    QStringList pedacos{t.left(27)};
    for (int inicio = 27; inicio < t.size() && pedacos.size() < 7; inicio += 32) pedacos << t.mid(inicio, 32);
    return pedacos;
}

// A text in comp17 lines of 70 from the current line, the lines below the observation area
// dropped; the current line left on the line after the last one.
void ImprimeLinhas(platform::MatrixPrinter& p, int& linha, const QStringList& pedacos)
{
    for (const QString& pedaco : pedacos) {
        if (linha <= kUltimaLinhaObservacoes) p.ImpF(linha, 2, pedaco, comp17);
        ++linha;
    }
}
QStringList PedacosObservacao(const QString& texto)
{
    const QString t = frame::JuntaLinhas(texto);
    QStringList pedacos;
    for (int k = 0; k < 4; ++k) {
        const QString p = t.mid(k * kLarguraObservacao, kLarguraObservacao);
        if (!p.isEmpty()) pedacos << p;
    }
    return pedacos;
}

void CorpoLinferro(NotaAvulsa& n, Consultas& q)
{
    platform::MatrixPrinter& p = n.impressora;
    platform::Dataset& nota = n.nota;
    EstadoNota& estado = n.estado;
    const QVariant seq = nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value();
    n.Imprime(kCabecalho);

    platform::Query& parcelas = q.abre(q.parcelas, "SEQUENCIAL_NOTA_SAIDA", seq);
    int k = 0;
    for (parcelas.first(); !parcelas.eof() && k < kMaximoParcelas; parcelas.next(), ++k) {
        const ColunasParcela& c = kParcelas[k % 3];
        const int linha = kLinhaParcelas + k / 3;
        p.Imp(linha, c.vencimento, TextoDoCampo(parcelas.field(u"DATA_VENCIMENTO"_s)));
        p.Imp(linha, c.valor,
              frame::AlinhaDireita(platform::formatFloat(QString::fromUtf8(kValor), parcelas.field(u"VALOR"_s).asFloat()), 10));
    }
    parcelas.close();

    platform::Query& produtos = q.abre(q.produtos, "SEQ_NOTA", seq);
    platform::Query& servicos = q.abre(q.servicos, "SEQ_NOTA", seq);
    const bool comServicos = !servicos.isEmpty();
    SaidaDuasAreas saida{
        .impressora = &p,
        .pedacosProduto = &PedacosProduto,
        .produto =
            [&](const platform::Dataset& d, int linha, const QString& pedaco) {
                estado.linha = linha;
                estado.textos.insert(u"DESCRICAO"_s, pedaco);
                n.Imprime(kProduto, d);
            },
        .textoServico =
            [](const platform::Dataset& d) {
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
                if (comServicos) n.Imprime(kPreenchimentoServicos);
                n.Imprime(kPreenchimento);
            },
        .cabecalho =
            [&] {
                n.Imprime(kCabecalho);
                estado.textos.insert(u"HORA"_s, HoraImpressa(frame::Data_Base()).toString(u"hh:mm:ss"_s));
                n.Imprime(kHora);
            },
    };
    PaginasDuasAreas areas(kAreas, std::move(saida));
    areas.Imprime(produtos, servicos);
    produtos.close();
    servicos.close();

    // From 59: a public body's discounted ICMS, or the reduced bases; the additional observations
    // (left out when a registered product is among the items of a sale with no reduced base);
    // the ICMS groups' texts.
    int linha = kLinhaObservacoes;
    const QString adicionais = nota.field(u"OBSERVACOES_ADICIONAIS"_s).asString();
    const bool comAdicionais = !nota.field(u"OBSERVACOES_ADICIONAIS"_s).isNull();
    // The line moves on after them in every case: the ICMS groups' texts that follow never print
    // over their last piece.
    const auto imprimeAdicionais = [&] { ImprimeLinhas(p, linha, PedacosObservacao(adicionais)); };
    if (nota.field(u"VENDA_ORGAO_PUBLICO"_s).asFloat() != 0) {
        platform::Query& icms = q.abre(q.icms, "sequencial_nota_saida", seq);
        if (!icms.isEmpty()) {
            const double valor = icms.field(u"VALOR_ICMS"_s).asFloat();
            if (valor > 0) {
                p.ImpF(linha, 2, u"Valor do ICMS descontado R$ "_s + platform::formatFloat(u"#,###,##0.00"_s, valor), comp12);
                ++linha;
            }
            if (comAdicionais) imprimeAdicionais();
        }
        icms.close();
    } else {
        platform::Query& bases = q.abre(q.bases, "sequencial_nota", seq);
        if (!bases.isEmpty()) {
            for (bases.first(); !bases.eof(); bases.next(), ++linha) {
                if (linha > kUltimaLinhaObservacoes) continue;
                p.ImpF(linha, 2, bases.field(u"OBSERVACAO"_s).asString(), comp17);
                p.ImpF(linha, 29, PreencheBrancos(platform::formatFloat(QString::fromUtf8(kValor),
                                                                        bases.field(u"BASE_CALCULO"_s).asFloat()), 10),
                       comp17);
            }
        } else {
            platform::Query& cadastrado = q.abre(q.cadastrado, "sequencial_nota", seq);
            if (cadastrado.isEmpty() && comAdicionais) imprimeAdicionais();
            cadastrado.close();
        }
        bases.close();
    }
    platform::Query& grupos = q.abre(q.grupos, "sequencial_nota", seq);
    for (grupos.first(); !grupos.eof(); grupos.next())
        ImprimeLinhas(p, linha, PedacosObservacao(grupos.field(u"OBSERVACAO"_s).asString()));
    grupos.close();

    const QString corpo = frame::JuntaLinhas(nota.field(u"OBSERVACOES_CORPO"_s).asString());
    if (!corpo.isEmpty()) p.ImpF(36, 2, corpo.left(95), comp12);
    if (corpo.size() > 95) p.ImpF(37, 2, corpo.mid(95, 95), comp12);

    platform::Query& totais = q.abre(q.totais, "Sequencial", seq);
    if (comServicos) n.Imprime(kServicos, totais);
    n.Imprime(kProdutos, totais);
    totais.close();
    const QString transportadora = nota.field(u"CGC_TRANSPORTADORA"_s).asString();
    estado.textos.insert(u"DOCUMENTO_TRANSPORTADORA"_s,
                         transportadora.isEmpty() ? QString() : DocumentoTransportadora(transportadora, u"J"_s));
    n.Imprime(kTotais);
}

} // namespace

void ImpressaoNotaAvulsaLinferro(const Chamada& chamada)
{
    std::optional<Consultas> q;
    ImprimeNotasAvulsas(chamada, kLeiaute, [&](NotaAvulsa& n) {
        if (!q) q.emplace();
        CorpoLinferro(n, *q);
    });
}

} // namespace tulva::layouts::manual_notes

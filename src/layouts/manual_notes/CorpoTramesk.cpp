// The Tramesk family's continuous manual-note forms' one body.
#include "layouts/manual_notes/CorpoTramesk.h"

#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "frame/Texto.h"
#include "layouts/base/RotinasNota.h"
#include "layouts/manual_notes/CicloNotaAvulsa.h"
#include "layouts/manual_notes/ConsultasNotaAvulsa.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

namespace tulva::layouts::manual_notes {

using namespace Qt::StringLiterals;

namespace {

// The items with the kind of line (TIPO) and the IPI's rate and value under the company-6 form's
// names too.
const char* const Q_Itens_Tramesk = R"(
    SELECT ns.codigo_produto, ns.descricao,
           CASE WHEN ns.codigo_unidade_medida = '0' THEN 0 ELSE ns.quantidade END AS quantidade, ns.peso,
           CASE WHEN ns.codigo_unidade_medida = '0' THEN 0 ELSE ns.valor_unitario END AS valor_unitario,
           ns.valor_total, ns.aliquota_inss AS inss, ns.aliquota_irrf AS irrf, ns.aliquota_ipi_nfe AS ipi,
           ns.aliquota_icms_nfe AS icms, ns.valor_ipi_nfe AS ipi_valor, ns.tipo,
           ns.aliquota_ipi_nfe AS aliquota_ipi, ns.valor_ipi_nfe AS valor_ipi,
           ns.situacao_icms AS codigo_situacao_tributaria,
           coalesce(p.codigo_unidade_peso, ns.codigo_unidade_medida) AS codigo_unidade_medida,
           cf.codigo_classificacao, cf.codigo_ncm AS classificacao_fiscal
      FROM tulva_mat.item_nota_servico ns
      LEFT JOIN tulva_ven.produto p ON CAST(p.codigo_produto AS varchar) = ns.codigo_produto
      LEFT JOIN tulva_fis.classificacao_fiscal cf ON cf.sequencial_classificacao_fiscal = p.sequencial_classificacao_fiscal
     WHERE ns.sequencial_nota_saida = :SEQ_NOTA
     ORDER BY ns.sequencial_item_nota_servico)";

// The ICMS groups' texts as the shared query gives them, those of the Decree 49.113 regime only
// for a customer under it.
const char* const kRegimeDecreto =
    "((ig.regime_ricms_decreto_49113 = 1 AND cl.regime_ricms_decreto_49113 = 1)\n"
    "                OR ig.regime_ricms_decreto_49113 = 0)";

// The note's distinct due dates, in date order.
const char* const Q_Vencimentos = R"(
    SELECT DISTINCT t.data_vencimento
      FROM tulva_fin.relacionamento_titulo_receber r
      JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
     WHERE r.sequencial_nota_saida = :sequencial_nota_saida
       AND t.data_vencimento IS NOT NULL
     ORDER BY t.data_vencimento)";

// One ICMS line, printed from the row of Q_Tributacao. Its columns stand under the words of
// kCabecalhoTributacao, so the two change together. The observation arrives cut to 20 characters
// and fits its 22 columns whole.
const Bloco kTributacao = {
    {item, 2,  padrao, campo("CODIGO_NATUREZA_OPERACAO", alinhaDireita(7))},
    {item, 11, padrao, mascara("BASE_CALCULO", "#,###,##0.00", alinhaDireita(12))},
    {item, 24, padrao, campo("OBSERVACAO", alinhaEsquerda(22))},
    {item, 49, padrao, mascara("IMPOSTO_DEBITADO", "#,###,##0.00", alinhaDireita(12))},
    {item, 66, padrao, mascara("ALIQUOTA", "##0.00")},
};

const char* const kCabecalhoTributacao = "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota";

constexpr int kLinhaVencimentos = 56;
constexpr int kColunaGrupos = 6;
// Compared with the row of the piece before, so a piece may still land on row 57 itself.
constexpr int kLinhaLimiteAdicionais = 57;

} // namespace

// The five queries of one form, their texts set once and then reopened for each note through abre.
class ConsultasTramesk {
public:
    explicit ConsultasTramesk(const FormaTramesk& f)
        : itens(frame::DataModule_Library->Data_Base), grupos(frame::DataModule_Library->Data_Base),
          tributacao(frame::DataModule_Library->Data_Base), classificacoes(frame::DataModule_Library->Data_Base),
          vencimentos(frame::DataModule_Library->Data_Base)
    {
        // The form's tag, when it has one, goes in front of all five texts; otherwise they start
        // with the bare query.
        const QString tag = f.etiqueta ? Etiqueta(*f.etiqueta) : QString();
        itens.setSql(tag + QString::fromUtf8(Q_Itens_Tramesk));
        // Under regimeDecreto a group line marked 0 passes for every customer and one marked 1
        // needs a customer marked 1; a Null mark on the group line passes neither test.
        grupos.setSql(tag + (f.regimeDecreto ? ObservacoesGrupoIcms(QString::fromUtf8(kRegimeDecreto))
                                              : ObservacoesGrupoIcms()));
        tributacao.setSql(tag + QString::fromUtf8(Q_Tributacao));
        classificacoes.setSql(tag + QString::fromUtf8(Q_Classificacoes));
        vencimentos.setSql(tag + QString::fromUtf8(Q_Vencimentos));
    }
    // Reruns a prepared query for another note and returns the same object, not a copy. The
    // parameter's name has to be the one in that query's text, which differs from query to query.
    // Callers position it with first() and close it when done.
    platform::Query& abre(platform::Query& q, const char* parametro, const QVariant& nota)
    {
        q.close();
        q.bind(QString::fromUtf8(parametro), nota);
        q.open();
        return q;
    }
    platform::Query itens, grupos, tributacao, classificacoes, vencimentos;
};

// One date follows the label directly, while several each get " / " in front, the first included:
// "Data Vencimento:  / D1 / D2". Without dates the label stands alone. The label takes 17
// characters, so with dates of 10 characters three fill 56 of the 60 and a fourth is cut.
QString LinhaVencimentos(const QStringList& datas)
{
    QString linha = u"Data Vencimento: "_s;
    if (datas.size() == 1)
        linha += datas.first();
    else
        for (const QString& d : datas) linha += u" / "_s + d;
    return linha.left(60);
}

// Cuts the text into at most seven pieces of 70 characters on consecutive rows from linha. The
// first four depend on the text's length alone, the others also on the row reached. A text of 490
// characters starting at row 52 gives six pieces on rows 52 to 57; starting at row 54 it gives
// four, on rows 54 to 57.
std::vector<PedacoAdicional> PedacosAdicionais(const QString& texto, int linha)
{
    // The first piece is made even for an empty text, so the result has at least one entry.
    std::vector<PedacoAdicional> pedacos{{linha, texto.left(70)}};
    // The strict comparison avoids an empty last piece: 140 characters give two pieces, 141 give
    // three.
    for (int k = 1; k < 7 && texto.size() > 70 * k; ++k) {
        if (k >= 4 && linha >= kLinhaLimiteAdicionais) continue; // the fifth to the seventh above 57 only
        ++linha;
        pedacos.push_back({linha, texto.mid(70 * k, 70)});
    }
    return pedacos;
}

CorpoTramesk::CorpoTramesk(const FormaTramesk& forma) : f_(forma) {}
CorpoTramesk::~CorpoTramesk() = default;

// Prints one note from header to foot. The parts below the items set or move estado.linha, and the
// additional observations start wherever the ICMS lines leave it, so the order of the parts
// decides their rows.
void CorpoTramesk::operator()(NotaAvulsa& n)
{
    if (!q_) q_ = std::make_shared<ConsultasTramesk>(f_);
    ConsultasTramesk& q = *q_;
    platform::MatrixPrinter& p = n.impressora;
    platform::Dataset& nota = n.nota;
    EstadoNota& estado = n.estado;
    const QVariant seq = nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value();
    n.Imprime(f_.cabecalho);

    // The items on the continuation pages.
    PaginasNota paginas(f_.continuacao, estado, {&p, [&](const Bloco& b) { n.Imprime(b); }, [&] { n.Imprime(f_.cabecalho); }});
    // Counts the rows of the whole note, further description pieces included, for the comparison
    // with the capacity after the loop.
    int linhas = 0;
    platform::Query& itens = q.abre(q.itens, "SEQ_NOTA", seq);
    for (itens.first(); !itens.eof(); itens.next()) {
        const QString descricao = frame::JuntaLinhas(frame::RemoveAcentos(itens.field(u"DESCRICAO"_s).asString()));
        // A line of no quantity or not of a product is a text: its description alone, nothing carried.
        const bool valorado = !f_.itemTexto
                           || (itens.field(u"QUANTIDADE"_s).asFloat() != 0 && itens.field(u"TIPO"_s).asString() == u"P");
        // The width depends on the kind of line and serves both the first piece and the further
        // ones, so the cuts meet without gap or overlap.
        const int largura = valorado ? f_.larguraValorado : f_.larguraTexto;
        paginas.Linha();
        paginas.Conta(1, valorado ? itens.field(u"VALOR_TOTAL"_s).asFloat() : 0);
        ++linhas;
        estado.textos.insert(u"DESCRICAO"_s, descricao.left(largura));
        // itemTexto is not null when it is dereferenced: a form without it treats every line as
        // valued.
        n.Imprime(valorado ? f_.itemValorado : *f_.itemTexto, itens);
        // f_.pedacos counts the first piece too, so 1 means no further rows. At a width of 40, a
        // description of 80 characters takes two rows and one of 81 three, if the form allows
        // them.
        for (int k = 1; k < f_.pedacos && descricao.size() > qsizetype(k) * largura; ++k) {
            paginas.Linha();
            // The row counts but carries no value, which was already counted with the item's first
            // row.
            paginas.Conta(1);
            ++linhas;
            p.Imp(estado.linha, f_.colunaDescricao, descricao.mid(qsizetype(k) * largura, largura));
        }
    }
    itens.close();
    // A note that went on over ends a full last sheet too: the lower blocks on a sheet of their
    // own, below "DE TRANSPORTE".
    if (linhas > f_.continuacao.capacidade) {
        paginas.Fim();
        paginas.SemLinha(0);
    }

    // The ICMS groups' texts.
    if (f_.linhaGrupos) {
        estado.linha = f_.linhaGrupos;
    } else {
        // Without a fixed row the texts follow the items, with one row left blank, or drop to row
        // 35: a last line of 21 starts them at 23, a last line of 22 at 35.
        const int depois = estado.linha + 1;
        estado.linha = depois < 23 ? depois + 1 : 35;
    }
    platform::Query& grupos = q.abre(q.grupos, "sequencial_nota", seq);
    for (grupos.first(); !grupos.eof(); grupos.next()) {
        const QString texto = frame::JuntaLinhas(grupos.field(u"OBSERVACAO"_s).asString());
        // The pieces are 139, 159 and 152 characters wide and cover the first 450 characters; what
        // follows is not printed. Empty pieces take no row, so the observations of several groups
        // stack without gaps.
        for (const QString& pedaco : {texto.left(139), texto.mid(139, 159), texto.mid(298, 152)})
            if (!pedaco.isEmpty()) {
                p.Imp(estado.linha, kColunaGrupos, pedaco);
                ++estado.linha;
            }
    }
    grupos.close();

    n.Imprime(f_.totais);
    const QString corpo = frame::JuntaLinhas(nota.field(u"OBSERVACOES_CORPO"_s).asString());
    // Both keys are written for every note: past the end of a short observation mid gives an empty
    // text, which replaces whatever CORPO_2 held.
    estado.textos.insert(u"CORPO_1"_s, corpo.left(150));
    estado.textos.insert(u"CORPO_2"_s, corpo.mid(150, 150));
    n.Imprime(f_.corpo);

    // The ICMS lines under their heading; the line after them fixed however many there were.
    estado.linha = f_.linhaTributacao;
    platform::Query& tributacao = q.abre(q.tributacao, "SEQUENCIAL_NOTA_SAIDA", seq);
    tributacao.first();
    // Without ICMS lines there is no heading either, and estado.linha stays at linhaTributacao,
    // where the additional observations then start.
    if (!tributacao.eof()) {
        p.Imp(estado.linha, f_.colunaCabecalhoTributacao, QString::fromUtf8(kCabecalhoTributacao));
        for (; !tributacao.eof(); tributacao.next()) {
            // Moves on before printing because the heading occupies the row reached so far.
            ++estado.linha;
            n.Imprime(kTributacao, tributacao);
        }
        estado.linha = f_.linhaAposTributacao;
    }
    tributacao.close();

    if (!nota.field(u"OBSERVACOES_ADICIONAIS"_s).isNull())
        for (const PedacoAdicional& a : PedacosAdicionais(frame::JuntaLinhas(nota.field(u"OBSERVACOES_ADICIONAIS"_s).asString()),
                                                          estado.linha))
            p.Imp(a.linha, f_.colunaAdicionais, a.texto);

    if (f_.vencimentos) {
        platform::Query& vencimentos = q.abre(q.vencimentos, "sequencial_nota_saida", seq);
        QStringList datas;
        for (vencimentos.first(); !vencimentos.eof(); vencimentos.next())
            datas << vencimentos.field(u"DATA_VENCIMENTO"_s).asString();
        vencimentos.close();
        // Printed for a note without due dates too, with the label alone.
        p.Imp(kLinhaVencimentos, 5, LinhaVencimentos(datas));
    }

    platform::Query& classificacoes = q.abre(q.classificacoes, "SEQ_NOTA", seq);
    // All entries are collected first because ImprimeClassificacoes takes them as one list. The
    // hyphen is added even when a part is empty.
    QStringList entradas;
    for (classificacoes.first(); !classificacoes.eof(); classificacoes.next())
        entradas << classificacoes.field(u"CODIGO_CLASSIFICACAO"_s).asString() + u'-'
                        + classificacoes.field(u"CLASSIFICACAO_FISCAL"_s).asString();
    classificacoes.close();
    ImprimeClassificacoes(p, entradas, f_.classificacoes);
    n.Imprime(f_.rodape);
}

} // namespace tulva::layouts::manual_notes

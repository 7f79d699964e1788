// The Silvadro routine's one-page manual-note forms (Silvadro, Pexinda, Fulvaro): one body over a
// form's position tables. The hand-over of company 3 to Pomtera's form, then one page a note: the
// header, four titles, a body of at most 20 lines, totals, carrier and volumes, the additional
// observations and, on the forms that have them, the ICMS lines and the classifications.
#include "layouts/manual_notes/ImpressaoNotaAvulsaSilvadro.h"

#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "frame/Texto.h"
#include "layouts/base/ListaNcm.h"
#include "layouts/manual_notes/CicloNotaAvulsa.h"
#include "layouts/manual_notes/ConsultasNotaAvulsa.h"
#include "layouts/manual_notes/CorpoDuvesca.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaPomtera.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

#include <optional>

namespace tulva::layouts::manual_notes {

using namespace Qt::StringLiterals;

namespace {

const char* const kValor = "###,###,##0.00";

bool FreteDoRemetente(const Contexto& x) { return x.linha.field(u"TIPO_FRETE"_s).asString() == u"2"; }
bool SemTransportadora(const Contexto& x) { return x.linha.field(u"SEQUENCIAL_TRANSPORTADORA"_s).isNull(); }

// A form of the routine: its tables and the lines its blocks start from.
struct FormaSilvadro {
    Bloco cabecalho;
    int linhaTitulos;     // the titles' numbers; their due dates two lines below, their values three
    int linhaItens;       // the line before the first item
    Bloco totais;         // totals, carrier and volumes
    int linhaAdicionais;  // the additional observations, six pieces of 70 at column 12
    // The ICMS lines: the heading on this line, the rows below it, down to the line before the
    // classifications' first; none on a form without them (0).
    int linhaTributacao = 0;
    std::optional<GradeNcm> classificacoes{};
};

// The four titles' columns; each value right-aligned in 20.
const int kColunasTitulos[] = {59, 85, 113, 139};
constexpr int kTitulos = 4;
constexpr int kLarguraDescricao = 45;
constexpr int kPedacosDescricao = 4;   // characters 1-180
constexpr int kLarguraObservacao = 133;
constexpr int kPedacosAdicionais = 6;  // characters 1-420

const Bloco kItem = {
    {item, 11,  padrao, campo("CODIGO_PRODUTO", retRec(7))},
    {item, 20,  padrao, texto("DESCRICAO")},
    {item, 79,  padrao, mascara("QUANTIDADE", "00#.###", retRec(7))},
    {item, 91,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 99,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 109, padrao, mascara("PESO", "#####.00", retRec(6))},
    {item, 124, padrao, mascara("VALOR_UNITARIO", "###,###,##0.0000", retRec(10))},
    {item, 145, padrao, mascara("VALOR_TOTAL", kValor, retRec(10))},
    {item, 157, padrao, mascara("ICMS", "#0.0")},
};

// A row of the ICMS lines, on the current line. The nature, right-aligned in 7 from 98, ends on the
// base's first column: it prints after the base, so that the base's leading blank does not wipe
// its last digit. The tax, after the observation, takes that one's last columns.
const Bloco kTributacao = {
    {item, 104, padrao, mascara("BASE_CALCULO", "#,###,##0.00", alinhaDireita(12))},
    {item, 98,  padrao, campo("CODIGO_NATUREZA_OPERACAO", alinhaDireita(7))},
    {item, 117, padrao, campo("OBSERVACAO", alinhaEsquerda(22))},
    {item, 135, padrao, mascara("IMPOSTO_DEBITADO", "#,###,##0.00", alinhaDireita(12))},
    {item, 152, padrao, mascara("ALIQUOTA", "##0.00")},
};
const char* const kCabecalhoTributacao = "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota";

const Bloco kCabecalhoSilvadro = {
    {4,  106, comp12, numeroFormulario("000000")},
    {6,  108, padrao, literal("XX")},
    {14, 12,  padrao, campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {14, 58,  padrao, cfop("CODIGO_NATUREZA_OPERACAO")},
    {18, 12,  padrao, campo("NOME_CLIENTE")},
    {18, 110, padrao, documento("CGC_CLIENTE", "00.000.000/0000-00")},
    {18, 149, padrao, campo("DATA_EMISSAO")},
    {20, 149, padrao, campo("DATA_SAIDA")},
    {21, 12,  padrao, campo("ENDERECO_CLIENTE")},
    {21, 86,  padrao, campo("BAIRRO_CLIENTE")},
    {21, 120, padrao, campo("CEP_CLIENTE")},
    {23, 12,  padrao, campo("CIDADE_CLIENTE")},
    {23, 66,  padrao, campo("FONE_CLIENTE")},
    {23, 97,  padrao, campo("UF_CLIENTE")},
    {23, 104, padrao, quando(estrangeiro, literal("ISENTO"), campo("INSCRICAO_ESTADUAL_CLIENTE"))},
};

const Bloco kTotaisSilvadro = {
    {61, 23,  padrao, mascara("BASE_ICMS", kValor)},
    {61, 52,  padrao, mascara("IMPOSTO_ICMS", kValor)},
    {61, 83,  padrao, literal("0,00")},
    {61, 111, padrao, literal("0,00")},
    {61, 141, padrao, mascara("TOTAL_PRODUTOS", kValor)},
    {64, 23,  padrao, quando(FreteDoRemetente, mascara("FRETE", kValor), literal("0,00"))},
    {64, 52,  padrao, literal("0,00")},
    {64, 83,  padrao, mascara("DESPESAS_ACESSORIAS", kValor)},
    {64, 111, padrao, mascara("VALOR_TOTAL_IPI", kValor)},
    {64, 141, padrao, mascara("VALOR_TOTAL", kValor)},
    {68, 12,  padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {68, 99,  padrao, campo("TIPO_FRETE")},
    {68, 104, comp12, campo("PLACA_VEICULO")},
    {68, 133, padrao, campo("CGC_TRANSPORTADORA")},
    {71, 12,  padrao, campo("ENDERECO_TRANSPORTADORA")},
    {71, 87,  padrao, campo("CIDADE_TRANSPORTADORA")},
    {71, 127, padrao, campo("UF_TRANSPORTADORA")},
    {71, 133, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {73, 15,  padrao, campo("QUANTIDADE_VOLUMES")},
    {73, 28,  padrao, campo("ESPECIE_VOLUMES")},
    {73, 120, padrao, mascara("PESO_BRUTO", "###.000")},
    {73, 141, padrao, mascara("PESO_LIQUIDO", "###.000")},
};

const FormaSilvadro kSilvadro = {
    .cabecalho = kCabecalhoSilvadro,
    .linhaTitulos = 26,
    .linhaItens = 34,
    .totais = kTotaisSilvadro,
    .linhaAdicionais = 79,
    .linhaTributacao = 78,
    .classificacoes = GradeNcm{{85, 86}, {91, 107, 123, 139}},
};

const FormaSilvadro kPexinda = {
    .cabecalho = {
        {1,  127, expandido, numeroFormulario("000000")},
        {11, 12,  padrao, campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
        {11, 58,  padrao, cfop("CODIGO_NATUREZA_OPERACAO")},
        {15, 12,  padrao, campo("NOME_CLIENTE")},
        {15, 110, padrao, documento("CGC_CLIENTE", "00.000.000/0000-00")},
        {15, 149, padrao, campo("DATA_EMISSAO")},
        {18, 12,  padrao, campo("ENDERECO_CLIENTE")},
        {18, 86,  padrao, campo("BAIRRO_CLIENTE")},
        {18, 120, padrao, campo("CEP_CLIENTE")},
        {18, 149, padrao, campo("DATA_SAIDA")},
        {20, 12,  padrao, campo("CIDADE_CLIENTE")},
        {20, 66,  padrao, campo("FONE_CLIENTE")},
        {20, 97,  padrao, campo("UF_CLIENTE")},
        {20, 104, padrao, quando(estrangeiro, literal("ISENTO"), campo("INSCRICAO_ESTADUAL_CLIENTE"))},
    },
    .linhaTitulos = 23,
    .linhaItens = 31,
    // Three lines higher, the freight's code and the plate three columns further right, the
    // carrier's address line one more line up.
    .totais = kTotaisSilvadro.deslocando(-3).movendo({{65, 99, 65, 102}, {65, 104, 65, 107}, {68, 12, 67, 12},
                                                      {68, 87, 67, 87}, {68, 127, 67, 127}, {68, 133, 67, 133}}),
    .linhaAdicionais = 76,
    .linhaTributacao = 75,
    .classificacoes = GradeNcm{{82, 83}, {91, 107, 123, 139}},
};

const FormaSilvadro kFulvaro = {
    // Silvadro's header one line higher without "XX", the number at (7, 106).
    .cabecalho = kCabecalhoSilvadro.trocando({{6, 108, padrao, {}}}).deslocando(-1).movendo({{3, 106, 7, 106}}),
    .linhaTitulos = 27,
    .linhaItens = 33,
    // One line higher; the species at 45; a blank carrier name without carrier, a 0 base without ICMS.
    .totais = kTotaisSilvadro
                  .trocando({{61, 23, padrao, quando(naoZero("IMPOSTO_ICMS"), mascara("BASE_ICMS", kValor), literal("0,00"))},
                             {68, 12, padrao, quando(SemTransportadora, literal(" "), campo("RAZAO_SOCIAL_TRANSPORTADORA"))}})
                  .deslocando(-1)
                  .movendo({{72, 28, 72, 45}}),
    .linhaAdicionais = 79,
};

struct Consultas {
    Consultas()
        : itens(frame::DataModule_Library->Data_Base), parcelas(frame::DataModule_Library->Data_Base),
          grupos(frame::DataModule_Library->Data_Base), tributacao(frame::DataModule_Library->Data_Base),
          classificacoes(frame::DataModule_Library->Data_Base)
    {
        itens.setSql(QString::fromUtf8(Q_Itens_Basico));
        parcelas.setSql(QString::fromUtf8(Q_Parcelas));
        grupos.setSql(ObservacoesGrupoIcms());
        tributacao.setSql(QString::fromUtf8(Q_Tributacao));
        classificacoes.setSql(QString::fromUtf8(Q_Classificacoes));
    }
    platform::Query& abre(platform::Query& q, const char* parametro, const QVariant& nota)
    {
        q.close();
        q.bind(QString::fromUtf8(parametro), nota);
        q.open();
        return q;
    }
    platform::Query itens, parcelas, grupos, tributacao, classificacoes;
};

void Corpo(const FormaSilvadro& f, NotaAvulsa& n, Consultas& q)
{
    platform::MatrixPrinter& p = n.impressora;
    platform::Dataset& nota = n.nota;
    EstadoNota& estado = n.estado;
    const QVariant seq = nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value();
    n.Imprime(f.cabecalho);

    platform::Query& parcelas = q.abre(q.parcelas, "SEQUENCIAL_NOTA_SAIDA", seq);
    int k = 0;
    for (parcelas.first(); !parcelas.eof() && k < kTitulos; parcelas.next(), ++k) {
        const int c = kColunasTitulos[k];
        n.Imprime({{f.linhaTitulos, c, padrao, campo("NUMERO_TITULO", alinhaDireita(20))},
                   {f.linhaTitulos + 2, c, padrao, campo("DATA_VENCIMENTO", alinhaDireita(20))},
                   {f.linhaTitulos + 3, c, padrao, mascara("VALOR", kValor, alinhaDireita(20))}},
                  parcelas);
    }
    parcelas.close();

    platform::Query& itens = q.abre(q.itens, "SEQ_NOTA", seq);
    estado.linha = f.linhaItens;
    estado.linhasItens = 0;
    for (itens.first(); !itens.eof(); itens.next()) {
        const QStringList pedacos = PedacosCorpo(frame::RemoveAcentos(itens.field(u"DESCRICAO"_s).asString()),
                                                 kLarguraDescricao, kPedacosDescricao);
        LinhaCorpo(estado);
        estado.textos.insert(u"DESCRICAO"_s, pedacos.value(0));
        n.Imprime(kItem, itens);
        for (int i = 1; i < pedacos.size(); ++i) {
            LinhaCorpo(estado);
            p.Imp(estado.linha, 20, pedacos[i]);
        }
    }
    itens.close();
    // The observations from the line after the last item's.
    ++estado.linha;
    for (const QString& pedaco : PedacosCorpo(nota.field(u"OBSERVACOES_CORPO"_s).asString(), kLarguraObservacao, 2)) {
        p.Imp(estado.linha, 20, pedaco);
        LinhaCorpo(estado);
    }
    platform::Query& grupos = q.abre(q.grupos, "sequencial_nota", seq);
    for (grupos.first(); !grupos.eof(); grupos.next())
        for (const QString& pedaco : PedacosCorpo(grupos.field(u"OBSERVACAO"_s).asString(), kLarguraObservacao, 3)) {
            p.Imp(estado.linha, 20, pedaco);
            LinhaCorpo(estado);
        }
    grupos.close();
    VerificaLimiteItens(estado, kLimiteCorpo);

    n.Imprime(f.totais);
    int linha = f.linhaAdicionais;
    for (const QString& pedaco : PedacosCorpo(nota.field(u"OBSERVACOES_ADICIONAIS"_s).asString(), 70, kPedacosAdicionais))
        p.Imp(linha++, 12, pedaco);

    if (f.linhaTributacao > 0) {
        // The heading with the first row; the rows down to the line above the classifications'.
        const int ultima = f.classificacoes->linhas.front() - 1;
        platform::Query& tributacao = q.abre(q.tributacao, "SEQUENCIAL_NOTA_SAIDA", seq);
        estado.linha = f.linhaTributacao;
        for (tributacao.first(); !tributacao.eof() && estado.linha < ultima; tributacao.next()) {
            if (estado.linha == f.linhaTributacao) p.Imp(f.linhaTributacao, 97, QString::fromUtf8(kCabecalhoTributacao));
            ++estado.linha;
            n.Imprime(kTributacao, tributacao);
        }
        tributacao.close();
    }
    if (f.classificacoes) {
        platform::Query& classificacoes = q.abre(q.classificacoes, "SEQ_NOTA", seq);
        QStringList entradas;
        for (classificacoes.first(); !classificacoes.eof(); classificacoes.next())
            entradas << classificacoes.field(u"CODIGO_CLASSIFICACAO"_s).asString() + u'-'
                            + classificacoes.field(u"CLASSIFICACAO_FISCAL"_s).asString();
        classificacoes.close();
        ImprimeClassificacoes(p, entradas, *f.classificacoes);
    }
}

const DescricaoLeiauteAvulsa kLeiaute = {
    .geometria = {100, 165, platform::LinesPerInch::Oito, platform::Pitch::S20cpp, std::nullopt},
    .dialogoNotaAvulsa = false,
    .setup = true,
    .numeracao = Numeracao::DaNota,
    .pulaMilhao = false,
    .repasses = {{3, &ImpressaoNotaAvulsaPomtera}},
    .textoNotas = TextoCabecalho({.empresa = false, .nomeComCodigo = true}),
    .marcacao = {},
};

void Imprime(const Chamada& chamada, const FormaSilvadro& forma)
{
    std::optional<Consultas> q;
    ImprimeNotasAvulsas(chamada, kLeiaute, [&](NotaAvulsa& n) {
        if (!q) q.emplace();
        Corpo(forma, n, *q);
    });
}

} // namespace

void ImpressaoNotaAvulsaSilvadro(const Chamada& chamada) { Imprime(chamada, kSilvadro); }
void ImpressaoNotaAvulsaPexinda(const Chamada& chamada) { Imprime(chamada, kPexinda); }
void ImpressaoNotaAvulsaFulvaro(const Chamada& chamada) { Imprime(chamada, kFulvaro); }

} // namespace tulva::layouts::manual_notes

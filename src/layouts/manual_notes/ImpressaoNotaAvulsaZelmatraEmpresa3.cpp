// Zelmatra's company-3 form: the goods and the services in areas of their own on one sheet,
// continued sheets when either is full, the ISS, the services' total and the withheld taxes.
#include "layouts/manual_notes/ImpressaoNotaAvulsaZelmatraEmpresa3.h"

#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/Texto.h"
#include "layouts/base/Continuacao.h"
#include "layouts/base/Formatos.h"
#include "layouts/base/InscricaoFormatada.h"
#include "layouts/base/PedacosTexto.h"
#include "layouts/manual_notes/CicloNotaAvulsa.h"
#include "layouts/manual_notes/ConsultasZelmatra.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

#include <optional>

namespace tulva::layouts::manual_notes {

using namespace Qt::StringLiterals;

namespace {

// The withheld taxes of the note (every tax type but ICMS, IPI and ISS), by description and rate.
const char* const kRetencoes = R"(
    SELECT i.descricao, t.aliquota, sum(t.imposto_debitado) AS imposto_debitado
      FROM tulva_fis.tributacao_saida t
      JOIN tulva_fis.tipo_imposto i ON i.codigo_tipo_imposto = t.codigo_tipo_imposto
     WHERE t.sequencial_nota_saida = :SEQUENCIAL_NOTA
       AND t.codigo_tipo_imposto NOT IN (1, 2, 11)
     GROUP BY i.descricao, t.aliquota
     ORDER BY i.descricao, t.aliquota)";

const char* const kValor = "###,###,##0.00";

// A column without accents.
Conteudo semAcentos(const char* nome, int corteEm = 0)
{
    return [nome, corteEm](const Contexto& x) {
        const QString t = TextoDoCampo(x.linha.field(QString::fromUtf8(nome)));
        return frame::RemoveAcentos(corteEm ? t.left(corteEm) : t);
    };
}

QString NumeroRodape(const Contexto& x)
{
    const QString t = FloatToStr(x.numeroFormulario);
    return t.size() > 6 ? t.right(6) : t;
}

// The form's places, one line above the main form's; the dates and the time at 85.
const Bloco kCabecalho = {
    {1,  63, padrao, literal("XX")},
    {6,  1,  padrao, semAcentos("DESCRICAO_NATUREZA_OPERACAO", 25)},
    {6,  33, padrao, campo("CODIGO_NATUREZA_OPERACAO")},
    {9,  2,  padrao, semAcentos("NOME_CLIENTE")},
    {9,  63, padrao, documento("CGC_CLIENTE")},
    {9,  85, padrao, campo("DATA_EMISSAO")},
    {11, 2,  padrao, semAcentos("ENDERECO_CLIENTE")},
    {11, 48, padrao, semAcentos("BAIRRO_CLIENTE")},
    {11, 73, padrao, campo("CEP_CLIENTE")},
    {11, 85, padrao, campo("DATA_SAIDA", corte(10))}, // a timestamp: its date
    {13, 2,  padrao, semAcentos("CIDADE_CLIENTE")},
    {13, 45, padrao, campo("FONE_CLIENTE")},
    {13, 59, padrao, campo("UF_CLIENTE")},
    {13, 63, padrao, texto("INSCRICAO_ESTADUAL_CLIENTE")}, // tulva.formata_rg_inscricao
    {13, 85, padrao, texto("HORA_SAIDA")},
};
// A continuation sheet: the number in "000000", the code and the nature joined (25 characters,
// accents kept), no registration or time.
const Bloco kCabecalhoContinuacao = kCabecalho.trocando({
    {1,  86, padrao, numeroFormulario("000000")},
    {6,  1,  padrao, [](const Contexto& x) {
         return (TextoDoCampo(x.linha.field(u"CODIGO_NATUREZA_OPERACAO"_s)) + u'-'
                 + x.linha.field(u"DESCRICAO_NATUREZA_OPERACAO"_s).asString()).left(25);
     }},
    {13, 63, padrao, {}},
    {13, 85, padrao, {}},
});

const Bloco kTituloEsquerda = {
    {item, 2,  padrao, campo("NUMERO_TITULO")},
    {item, 17, padrao, campo("DATA_VENCIMENTO")},
    {item, 31, padrao, mascara("VALOR", kValor, retRec(15))},
};
const Bloco kTituloDireita = {
    {item, 50, padrao, campo("NUMERO_TITULO")},
    {item, 65, padrao, campo("DATA_VENCIMENTO")},
    {item, 78, padrao, mascara("VALOR", kValor, retRec(15))},
};
const int kTitulosNaFolha = 4;

const Bloco kProduto = {
    {item, 1,  padrao, quando([](const Contexto& x) { return !x.linha.field(u"CODIGO_PRODUTO"_s).isNull(); },
                              mascara("CODIGO_PRODUTO", "#####", retRec(5)))},
    {item, 7,  padrao, texto("DESCRICAO")},
    {item, 48, padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 52, padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 53, padrao, mascara("QUANTIDADE", "00#.###", retRec(7))},
    {item, 65, padrao, mascara("VALOR_UNITARIO", "###,##0.0000", retRec(8))},
    {item, 79, padrao, mascara("VALOR_TOTAL", kValor, retRec(10))},
    {item, 94, padrao, mascara("ICMS", "#0")},
};
const Bloco kPedaco = {
    {item, 7, padrao, texto("DESCRICAO")},
};
const Bloco kObservacao = {
    {item, 7, comp17, texto("OBSERVACAO")},
};
const Bloco kServico = {
    {item, 2, padrao, texto("SERVICO")},
};

const Bloco kObservacaoCorpo = {
    {29, 7, padrao, texto("CORPO_1")},
    {30, 7, padrao, texto("CORPO_2")},
    {31, 7, padrao, texto("CORPO_3")},
    {32, 7, padrao, texto("CORPO_4")},
};

const Bloco kTotais = {
    {36, 82, padrao, mascara("VALOR_ISS", kValor)},
    {38, 82, padrao, texto("TOTAL_SERVICOS")},
    {41, 8,  padrao, mascara("BASE_ICMS", kValor)},
    {41, 24, padrao, mascara("IMPOSTO_ICMS", kValor)},
    {41, 50, padrao, literal("0,00")},
    {41, 70, padrao, literal("0,00")},
    {41, 82, padrao, texto("TOTAL_MERCADORIAS")},
    {43, 8,  padrao, mascara("FRETE", kValor)},
    {43, 24, padrao, literal("0,00")},
    {43, 50, padrao, mascara("DESPESAS_ACESSORIAS", kValor)},
    {43, 70, padrao, mascara("VALOR_TOTAL_IPI", kValor)},
    {43, 82, padrao, mascara("TOTAL_PRODUTOS", kValor)},
    {46, 4,  padrao, semAcentos("RAZAO_SOCIAL_TRANSPORTADORA")},
    {46, 58, padrao, campo("TIPO_FRETE")},
    {46, 60, padrao, campo("PLACA_VEICULO")},
    {46, 75, padrao, campo("CGC_TRANSPORTADORA")},
    {48, 4,  padrao, semAcentos("ENDERECO_TRANSPORTADORA")},
    {48, 48, padrao, semAcentos("CIDADE_TRANSPORTADORA")},
    {48, 71, padrao, campo("UF_TRANSPORTADORA")},
    {48, 75, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {50, 10, padrao, campo("QUANTIDADE_VOLUMES")},
    {50, 20, padrao, campo("ESPECIE_VOLUMES")},
    {50, 72, padrao, mascara("PESO_BRUTO", "###.000")},
    {50, 85, padrao, mascara("PESO_LIQUIDO", "###.000")},
};

// The boxes of a sheet the note goes on from, crossed out (the ISS and services' boxes on the
// lines they print on), and the number at its foot.
const Bloco kPreenchimento = {
    {36, 82, padrao, literal("*****")}, {38, 82, padrao, literal("*****")},
    {41, 8, padrao, literal("******")}, {41, 24, padrao, literal("******")}, {41, 50, padrao, literal("******")},
    {41, 70, padrao, literal("******")}, {41, 82, padrao, literal("******")},
    {43, 8, padrao, literal("******")}, {43, 24, padrao, literal("******")}, {43, 50, padrao, literal("******")},
    {43, 70, padrao, literal("******")}, {43, 82, padrao, literal("******")},
    {46, 4, padrao, literal("****************")}, {46, 58, padrao, literal("***")}, {46, 60, padrao, literal("********")},
    {46, 75, padrao, literal("***")},
    {48, 4, padrao, literal("****************")}, {48, 48, padrao, literal("****************")},
    {48, 71, padrao, literal("***")}, {48, 75, padrao, literal("*********")},
    {50, 10, padrao, literal("***")}, {50, 20, padrao, literal("*****")}, {50, 72, padrao, literal("*******")},
    {50, 85, padrao, literal("*******")},
    {62, 5, padrao, NumeroRodape},
};

const Bloco kTituloRetencoes = {
    {53, 2, padrao, literal("RETENCAO CONFORME LEI 10833/2003")},
};
const Bloco kRetencao = {
    {item, 2,  padrao, campo("DESCRICAO")},
    {item, 14, padrao, mascara("ALIQUOTA", "##0.00%")},
    {item, 22, padrao, mascara("IMPOSTO_DEBITADO", kValor, retRec(10))},
};
const int kUltimaLinha = 66; // the withheld taxes end at the sheet's last line

// The goods: eight lines from 21 (every description piece and observation line counted, so they
// never run into the body observation on 29); "A TRANSPORTAR" on the line below the last goods
// line, "DE TRANSPORTE" on 21 of the next sheet and seven lines under it.
const DescricaoContinuacao kContinuacao = {
    .capacidade = 8,
    .linhaInicial = 20,
    .linhaContinuacao = 20,
    .linhasATransportar = 1,
    .aTransportar = {"A TRANSPORTAR....    ", "##,###,##0.00", 28},
    .deTransporte = {"DE TRANSPORTE ..... ", "###,###,##0.00", 1},
    .quandoDeTransporte = TotalTransporte::MaiorQueZero,
    .preenchimento = &kPreenchimento,
    .quebraAposUltima = true,
};
// The services: from 33 to 37; on a continued sheet from 35, below the carry lines.
const int kPrimeiroServico = 33;
const int kServicoContinuacao = 35;
const int kUltimoServico = 37;
const int kObservacaoCurta = 55;

const DescricaoLeiauteAvulsa kLeiaute = {
    .geometria = {66, 166, std::nullopt, platform::Pitch::S12cpp, std::nullopt},
    .setupConfirma = true,
    .numeracao = Numeracao::FormularioSempre,
    .pulaMilhao = true,
    .repasses = {},
    .textoNotas = NotasZelmatra(),
    .marcacao = {.gravaNumero = true, .uf = true},
    .momentoMarcacao = MomentoMarcacao::ComASerieEDepois,
    .horaLocal = true,
};

struct Preparado {
    platform::Query itens{frame::DataModule_Library->Data_Base};
    platform::Query titulos{frame::DataModule_Library->Data_Base};
    platform::Query retencoes{frame::DataModule_Library->Data_Base};
    InscricaoFormatada inscricao{frame::Data_Base()};
    Preparado()
    {
        itens.setSql(QString::fromUtf8(Q_Itens_Zelmatra_PorTipo));
        titulos.setSql(QString::fromUtf8(Q_Titulos_Zelmatra));
        retencoes.setSql(QString::fromUtf8(kRetencoes));
    }
};

// A service's lines: up to 68 characters as it stands; longer, accents removed, in pieces of 68,
// 68 and 64 (200 at most).
QStringList LinhasServico(const QString& descricao)
{
    const QString texto = frame::JuntaLinhas(descricao);
    if (texto.size() <= 68) return {texto};
    const QString sem = frame::RemoveAcentos(texto).left(200);
    QStringList linhas;
    for (int k = 0; k < sem.size(); k += 68) linhas << sem.mid(k, 68);
    return linhas;
}

void CorpoEmpresa3(NotaAvulsa& n, Preparado& p)
{
    const QVariant chave = n.nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value();
    InscricaoZelmatra(n, p.inscricao);
    n.Imprime(kCabecalho);

    p.titulos.close();
    p.titulos.bind(u"SEQUENCIAL_NOTA_SAIDA"_s, chave);
    p.titulos.open();
    int i = 0;
    for (p.titulos.first(); !p.titulos.eof() && i < kTitulosNaFolha; p.titulos.next(), ++i) {
        n.estado.linha = 16 + i % 2;
        n.Imprime(i < 2 ? kTituloEsquerda : kTituloDireita, p.titulos);
    }

    p.itens.close();
    p.itens.bind(u"SEQ_NOTA"_s, chave);
    p.itens.open();
    PaginasNota paginas(kContinuacao, n.estado,
                        {&n.impressora, [&](const Bloco& b) { n.Imprime(b); }, [&] { n.Imprime(kCabecalhoContinuacao); }});
    double mercadorias = 0, servicos = 0;
    // The note's lines as estimated before printing (1 an item, 2 with a product observation
    // over 55 characters), plus each description piece printed: a note of more than eight never
    // keeps a full goods area on a sheet.
    int contadas = 0;
    for (p.itens.first(); !p.itens.eof(); p.itens.next())
        contadas += p.itens.field(u"OBSERVACAO"_s).asString().size() > kObservacaoCurta ? 2 : 1;
    int linhaServico = kPrimeiroServico;
    int paginaServico = 1; // the sheet linhaServico belongs to
    bool temServicos = false;
    const auto servicoNaPagina = [&] {
        if (paginas.pagina() == paginaServico) return;
        paginaServico = paginas.pagina();
        linhaServico = kServicoContinuacao;
    };
    for (p.itens.first(); !p.itens.eof(); p.itens.next()) {
        const QString tipo = p.itens.field(u"TIPO"_s).asString();
        const double valor = p.itens.field(u"VALOR_TOTAL"_s).asFloat();
        if (tipo == u"P") {
            const QStringList pedacos = Pedacos(frame::JuntaLinhas(p.itens.field(u"DESCRICAO"_s).asString()), 36, 5);
            paginas.Linha();
            paginas.Conta(1, valor);
            mercadorias += valor;
            n.estado.textos.insert(u"DESCRICAO"_s, pedacos.value(0));
            n.Imprime(kProduto, p.itens);
            for (int k = 1; k < pedacos.size(); ++k) {
                paginas.Linha();
                paginas.Conta(1);
                ++contadas;
                n.estado.textos.insert(u"DESCRICAO"_s, pedacos[k]);
                n.Imprime(kPedaco, p.itens);
            }
        } else if (tipo == u"S") {
            // A service that does not fit above 38 goes on the next sheet, under the carry lines.
            const QStringList linhas = LinhasServico(p.itens.field(u"DESCRICAO"_s).asString());
            servicoNaPagina();
            if (linhaServico + int(linhas.size()) - 1 > kUltimoServico) {
                paginas.Encerra();
                servicoNaPagina();
            }
            temServicos = true;
            paginas.Conta(0, valor);
            servicos += valor;
            for (const QString& l : linhas) {
                n.estado.textos.insert(u"SERVICO"_s, l);
                const int linhaProduto = n.estado.linha;
                n.estado.linha = linhaServico++;
                n.Imprime(kServico, p.itens);
                n.estado.linha = linhaProduto;
            }
        } else {
            paginas.Conta(0, valor);
        }
        // The product's observation, whatever the item's type, on the goods lines below.
        const QString observacao = frame::RemoveAcentos(p.itens.field(u"OBSERVACAO"_s).asString());
        if (!observacao.isEmpty()) {
            const QStringList linhas = observacao.size() > kObservacaoCurta
                                           ? QStringList{observacao.left(kObservacaoCurta), observacao.mid(kObservacaoCurta, 100)}
                                           : QStringList{observacao};
            paginas.Linha(int(linhas.size()));
            paginas.Conta(int(linhas.size()));
            for (int k = 0; k < linhas.size(); ++k) {
                if (k > 0) ++n.estado.linha;
                n.estado.textos.insert(u"OBSERVACAO"_s, linhas[k]);
                n.Imprime(kObservacao, p.itens);
            }
        }
        // After every item: the sheet ends when its goods area is full and the note has more
        // lines than one sheet holds, or when its services area is.
        servicoNaPagina();
        if ((paginas.cheia() && contadas > kContinuacao.capacidade) || linhaServico > kUltimoServico) {
            paginas.Encerra();
            servicoNaPagina();
        }
    }
    // A continued note of goods alone whose last sheet is full goes on to one more, its totals
    // under "DE TRANSPORTE".
    if (paginas.pagina() > 1 && !temServicos) {
        paginas.Fim();
        paginas.SemLinha(0);
    }

    const QString corpo = frame::RemoveAcentos(frame::JuntaLinhas(n.nota.field(u"OBSERVACOES_CORPO"_s).asString()));
    for (int k = 0; k < 4; ++k) n.estado.textos.insert(u"CORPO_%1"_s.arg(k + 1), corpo.mid(90 * k, 90));
    n.Imprime(kObservacaoCorpo);
    n.estado.textos.insert(u"TOTAL_SERVICOS"_s, platform::formatFloat(QString::fromUtf8(kValor), servicos));
    n.estado.textos.insert(u"TOTAL_MERCADORIAS"_s, platform::formatFloat(QString::fromUtf8(kValor), mercadorias));
    n.Imprime(kTotais);

    p.retencoes.close();
    p.retencoes.bind(u"SEQUENCIAL_NOTA"_s, chave);
    p.retencoes.open();
    if (!p.retencoes.eof()) n.Imprime(kTituloRetencoes);
    n.estado.linha = 54;
    for (p.retencoes.first(); !p.retencoes.eof() && n.estado.linha <= kUltimaLinha; p.retencoes.next(), ++n.estado.linha)
        n.Imprime(kRetencao, p.retencoes);
    p.retencoes.close();
}

} // namespace

void ImpressaoNotaAvulsaZelmatraEmpresa3(const Chamada& chamada)
{
    std::optional<Preparado> p;
    ImprimeNotasAvulsas(chamada, kLeiaute, [&](NotaAvulsa& n) {
        if (!p) p.emplace();
        CorpoEmpresa3(n, *p);
    });
}

} // namespace tulva::layouts::manual_notes

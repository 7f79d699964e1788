// Sambiras' manual service note on its pre-printed form: one job for the selected notes, 24 item
// lines a page under a header printed again on every page, long descriptions in pieces of 84, the
// body observation and the ISS totals; the notes' electronic records set to "A" once the job left.
#include "layouts/outgoing_notes/ImpressaoNotaSaidaAvulsaServicoSambiras.h"

#include "frame/Rotinas.h"
#include "frame/Texto.h"
#include "layouts/base/Bloco.h"
#include "layouts/base/ImpressoraDoHost.h"
#include "layouts/base/RotinasNota.h"
#include "layouts/base/TrabalhoImpressao.h"
#include "platform/Error.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

#include <QWidget>

#include <algorithm>

namespace tulva::layouts::outgoing_notes {

using namespace Qt::StringLiterals;

namespace {

const char* const kValor = "###,###,##0.00";

// A date column as dd/mm/yyyy, whatever time of day it holds.
Conteudo Data(const char* coluna)
{
    return [c = QString::fromUtf8(coluna)](const Contexto& x) {
        const QDate d = x.linha.field(c).asDate();
        return d.isValid() ? d.toString(u"dd/MM/yyyy"_s) : QString();
    };
}

// From Q_NotaSaida, on every page of the note.
const Bloco kCabecalho = {
    {13, 2,   padrao, campo("DESCRICAO_NATUREZA_OPERACAO", alinhaEsquerda(30))},
    {13, 42,  padrao, campo("CODIGO_NATUREZA_OPERACAO")},
    {13, 60,  padrao, Data("DATA_EMISSAO")},
    {13, 140, comp17, campo("NOTA_SAIDA")},   // the stored number
    {16, 13,  padrao, campo("NOME_CLIENTE")},
    {17, 13,  padrao, campo("ENDERECO_CLIENTE")},
    {17, 100, padrao, campo("CIDADE_CLIENTE")},
    {17, 150, padrao, campo("UF_CLIENTE")},
    {18, 13,  padrao, documento("CNPJ_CLIENTE")},
    {18, 75,  padrao, campo("INSCRICAO_ESTADUAL_CLIENTE")},
};

// From Q_Itens: the item's first line, a further piece of its description, its values on the
// line of its last piece.
const Bloco kItem = {
    {item, 1,  padrao, campo("CODIGO_PRODUTO", alinhaDireita(7))},
    {item, 20, padrao, quando(naoZero("QUANTIDADE"), mascara("QUANTIDADE", "00#.###", alinhaDireita(7)))},
    {item, 31, padrao, texto("DESCRICAO", alinhaEsquerda(84))},
};
const Bloco kPedacoDescricao = {
    {item, 31, padrao, texto("DESCRICAO")},
};
const Bloco kValoresItem = {
    {item, 124, padrao, mascara("VALOR_UNITARIO", kValor, alinhaDireita(10))},
    {item, 150, padrao, mascara("VALOR_TOTAL", kValor, alinhaDireita(10))},
};

// From the first row of Q_Tributacao (none: zeros), then the note's total from Q_NotaSaida.
const Bloco kTributacao = {
    {item, 30, padrao, mascara("BASE_CALCULO", kValor, alinhaDireita(7))},
    {item, 48, padrao, mascara("ALIQUOTA", "00#.###", alinhaDireita(7))},
    {item, 79, padrao, mascara("IMPOSTO_DEBITADO", kValor, alinhaDireita(10))},
};
const Bloco kTotalNota = {
    {item, 150, padrao, mascara("VALOR_TOTAL", kValor, alinhaDireita(10))},
};

constexpr int kInicioNota = 55;            // past the items: a note's first QuebraPagina prints the header
constexpr int kPrimeiraLinhaItens = 22;
constexpr int kUltimaLinhaItens = 45;
constexpr int kLarguraDescricao = 84;
constexpr int kPedacosDescricao = 4;       // characters 1-336
constexpr int kLinhaObservacao = 47;
constexpr int kLarguraObservacao = 140;
constexpr int kPartesObservacao = 3;       // characters 1-420
constexpr int kColunaObservacao = 2;
constexpr int kLinhaTotais = 54;

platform::Query& Consulta(QWidget& formulario, const char* nome)
{
    auto* q = formulario.findChild<platform::Query*>(QString::fromUtf8(nome));
    if (!q)
        throw platform::Error(u"A nota de serviço precisa da consulta %1 da janela de notas avulsas."_s.arg(QString::fromUtf8(nome)));
    return *q;
}

// One call: the form's three queries, the printer and the running state of the note.
class NotaServico {
public:
    NotaServico(QWidget& formulario, platform::MatrixPrinter& impressora)
        : notas(Consulta(formulario, "Q_NotaSaida")), itens(Consulta(formulario, "Q_Itens")),
          tributacao(Consulta(formulario, "Q_Tributacao")), impressora_(impressora)
    {
    }

    // Past the items' last line: a new page (when one was started for the note) under the header.
    void QuebraPagina()
    {
        if (estado.linha <= kUltimaLinhaItens) return;
        if (!notas.eof() && paginaIniciada) impressora_.Novapagina();
        Imprime(kCabecalho, notas);
        estado.linha = kPrimeiraLinhaItens;
    }

    void ImprimeNota()
    {
        paginaIniciada = false;
        estado.inicia(kInicioNota);
        QuebraPagina();
        paginaIniciada = true;

        itens.close();
        itens.bind(u"SEQUENCIAL_NOTA_SAIDA"_s, notas.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value());
        itens.open();
        estado.linha = kPrimeiraLinhaItens;
        for (itens.first(); !itens.eof(); itens.next()) ImprimeItem();
        itens.close();
        estado.linha = std::max(estado.linha, kLinhaObservacao);

        const platform::Field& observacao = notas.field(u"OBSERVACOES_CORPO"_s);
        if (!observacao.isNull()) {
            const QString texto = observacao.asString();
            for (int parte = 0; parte < kPartesObservacao; ++parte) {
                const QString pedaco = texto.mid(parte * kLarguraObservacao, kLarguraObservacao);
                if (pedaco.isEmpty()) continue;
                if (parte > 0) ++estado.linha;
                ImprimeTextoLinhas(impressora_, estado, pedaco, kColunaObservacao);
            }
        }

        estado.linha = std::max(estado.linha, kLinhaTotais);
        tributacao.close();
        tributacao.bind(u"SEQUENCIAL_NOTA_SAIDA"_s, notas.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value());
        tributacao.open();
        tributacao.first();
        Imprime(kTributacao, tributacao);
        tributacao.close();
        Imprime(kTotalNota, notas);
    }

    platform::Query& notas;
    platform::Query& itens;
    platform::Query& tributacao;
    EstadoNota estado;
    bool paginaIniciada = false;

private:
    void Imprime(const Bloco& bloco, const platform::Dataset& linha) { ImprimeBloco(impressora_, bloco, Contexto{linha, estado}); }

    // The item's line, then its description's further pieces each on the next line (a page
    // breaking before any of them), its values on the last.
    void ImprimeItem()
    {
        const QString descricao = frame::JuntaLinhas(frame::RemoveAcentos(itens.field(u"DESCRICAO"_s).asString()));
        estado.textos.insert(u"DESCRICAO"_s, descricao.left(kLarguraDescricao));
        Imprime(kItem, itens);
        for (int pedaco = 1; pedaco < kPedacosDescricao && descricao.size() > pedaco * kLarguraDescricao; ++pedaco) {
            ++estado.linha;
            QuebraPagina();
            estado.textos.insert(u"DESCRICAO"_s, descricao.mid(pedaco * kLarguraDescricao, kLarguraDescricao));
            Imprime(kPedacoDescricao, itens);
        }
        Imprime(kValoresItem, itens);
        ++estado.linha;
        QuebraPagina();
    }

    platform::MatrixPrinter& impressora_;
};

// The job's notes' electronic records to "A", in one statement.
void MarcaNotasFiscais(platform::Connection& banco, const QVariantList& notas)
{
    if (notas.isEmpty()) return;
    banco.execute(uR"(
        UPDATE tulva_nfe.nota_fiscal
           SET situacao = 'A'
         WHERE id_nota_fiscal IN (SELECT s.id_nota_fiscal
                                    FROM tulva_mat.nota_saida s
                                   WHERE s.sequencial_nota_saida = ANY (CAST(:notas AS numeric[]))))"_s,
                  {{u"notas"_s, platform::arrayLiteral(notas)}});
}

} // namespace

void ImpressaoNotaSaidaAvulsaServicoSambiras(QWidget& formulario, platform::MatrixPrinter& impressora)
{
    platform::Connection& banco = frame::Data_Base();
    impressora.TamanhoQteLinhas = 64;
    impressora.TamanhoQteColunas = 165;
    impressora.TamanhoQteLPP = platform::LinesPerInch::Oito;
    impressora.FonteTamanhoPadrao = platform::Pitch::S20cpp;
    impressora.UsaGerenciadorImpr = true;
    NotaServico nota(formulario, impressora);

    TrabalhoImpressao trabalho(impressora, banco);
    if (!trabalho.Abre()) return; // not confirmed: nothing printed, nothing written
    platform::Query& notas = nota.notas;
    notas.close();
    notas.open();
    QVariantList impressas;
    try {
        for (notas.first(); !notas.eof();) {
            nota.ImprimeNota();
            impressas << notas.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value();
            notas.next();
            if (!notas.eof()) impressora.Novapagina();
        }
        notas.close();
    } catch (...) {
        notas.close();
        throw;
    }
    // Kept by the job's unit only when the job leaves; a preview cannot print, so it sets nothing
    // (its unit is committed before the preview shows).
    if (!trabalho.previa()) MarcaNotasFiscais(banco, impressas);
    trabalho.Fecha();
}

void impressao_nota_saida_avulsa_servico_Sambiras(void* formulario, void* impressora)
{
    if (!formulario || !impressora)
        throw platform::Error(u"A nota de serviço precisa da janela de notas avulsas e da impressora do programa."_s);
    platform::MatrixPrinter daBiblioteca;
    AplicaConfiguracaoHost(daBiblioteca, static_cast<ImpressoraHost*>(impressora)->configuracao());
    ImpressaoNotaSaidaAvulsaServicoSambiras(*static_cast<QWidget*>(formulario), daBiblioteca);
}

} // namespace tulva::layouts::outgoing_notes

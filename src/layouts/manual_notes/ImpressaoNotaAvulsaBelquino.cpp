// Belquino's pre-printed manual-note form, written as lines with the printer's ESC/P codes and
// sent as bytes to the print queue: the header, a body of 12 counted lines a sheet with the carry
// lines, and the footer.
#include "layouts/manual_notes/ImpressaoNotaAvulsaBelquino.h"

#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/Texto.h"
#include "layouts/base/Formatos.h"
#include "layouts/base/NumeroFormulario.h"
#include "layouts/base/RotinasNota.h"
#include "platform/Ansi.h"
#include "platform/Database.h"
#include "platform/Dataset.h"
#include "platform/Field.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"
#include "platform/printing/RawPrint.h"

#include "layouts/manual_notes/CicloNotaAvulsa.h"

namespace tulva::layouts::manual_notes {

using namespace Qt::StringLiterals;

namespace {

const QChar kEsc(0x1B);
const QChar kDc2(0x12);
constexpr int kCorpo = 12;              // counted body lines a sheet
constexpr int kPosicaoCorpo = 21;       // the page position after the header
constexpr int kFimCorpo = 34;           // blank lines up to it before the footer
constexpr int kFimFolha = 43;           // and after the footer

QString Brancos(int n) { return QString(qMax(0, n), u' '); }
QString Campo(const platform::Dataset& d, const char* nome) { return TextoDoCampo(d.field(QString::fromUtf8(nome))); }
double Numero(const platform::Dataset& d, const char* nome) { return d.field(QString::fromUtf8(nome)).asFloat(); }
QString Valor(const char* mascara, double v, int largura)
{
    return PreencheBrancos(platform::formatFloat(QString::fromUtf8(mascara), v), largura);
}

// The first note of the selection: the customer's data from its own row.
const char* const kNota = R"(
    SELECT n.sequencial_nota_saida, n.nota_saida, n.codigo_empresa, n.situacao, n.data_emissao, n.valor_total,
           n.observacoes_corpo AS observacao_nota,
           tulva_ven.codigo_natureza(n.sequencial_nota_saida) AS codigo_natureza_operacao,
           cl.razao_social AS razao_social_cliente, concat(cl.endereco, ' ', cl.numero) AS endereco_cliente,
           cl.bairro AS bairro_cliente, cl.cidade AS cidade_cliente, cl.uf AS uf_cliente, cl.cep AS cep_cliente,
           cl.cgc AS cgc_cliente, cl.inscricao_estadual AS inscricao_estadual_cliente, cl.tipo_pessoa
      FROM tulva_mat.nota_saida n
      JOIN tulva_fin.cliente cl ON cl.codigo_cliente = n.codigo_cliente
     WHERE n.sequencial_nota_saida IN (SELECT k.numero FROM tulva.clausula_in k WHERE k.chave = 0)
       AND n.origem = 'M'
     ORDER BY n.sequencial_nota_saida
     LIMIT 1)";

// The body: the items, the discounts, then the due dates (titles of one date and value once, a
// title without date "C/APRES"), in that order.
const char* const kCorpoNota = R"(
    SELECT tipo, descricao, quantidade, valor_unitario, valor_total FROM (
        SELECT 1 AS parte, ns.sequencial_item_nota_servico AS ordem, NULL::date AS vencimento, 'I' AS tipo,
               ns.descricao, ns.quantidade, ns.valor_unitario, ns.valor_total
          FROM tulva_mat.item_nota_servico ns
         WHERE ns.sequencial_nota_saida = :SEQ_NOTA
        UNION ALL
        SELECT 2, d.id_nota_saida_desconto, NULL, 'D',
               CASE d.tipo_desconto WHEN 'PR' THEN 'DESCONTO PROMOCIONAL' WHEN 'ES' THEN '(#) DESCONTO ESPECIAL'
                                    WHEN 'CO' THEN 'DESCONTO CONCEDIDO' WHEN 'TR' THEN 'DESCONTO PROMOCIONAL **'
                                    ELSE '' END,
               NULL, d.percentual, d.valor
          FROM tulva_mat.nota_saida_desconto d
         WHERE d.sequencial_nota_saida = :SEQ_NOTA
        UNION ALL
        SELECT 3, NULL, t.data_vencimento, 'T', coalesce(to_char(t.data_vencimento, 'DD/MM/YYYY'), 'C/APRES'),
               NULL, coalesce(t.valor, 0), NULL
          FROM tulva_fin.titulo_receber t
          JOIN tulva_fin.relacionamento_titulo_receber r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber
         WHERE r.sequencial_nota_saida = :SEQ_NOTA
         GROUP BY t.data_vencimento, t.valor
    ) c
     ORDER BY parte, vencimento NULLS LAST, ordem, valor_unitario)";

} // namespace

QString CompletaDireita(const QString& texto, int largura) { return (texto + Brancos(largura - int(texto.size()))).left(largura); }

QByteArray BytesBelquino(const QStringList& linhas)
{
    QByteArray bytes;
    for (const QString& l : linhas) bytes += platform::toAnsi(l) + "\r\n";
    return bytes;
}

FolhaBelquino::FolhaBelquino(const platform::Dataset& nota, double numero) : nota_(nota), numero_(numero) { Cabecalho(); }

void FolhaBelquino::Cabecalho()
{
    const QString tipo = Campo(nota_, "TIPO_PESSOA");
    const QString documento = Documento(Campo(nota_, "CGC_CLIENTE"), tipo == u"E" ? u"F"_s : tipo, {});
    Escreve(QString(kEsc) + u'0');
    Escreve(QString(kEsc) + u'2');
    Escreve(QString(kEsc) + u'G');
    Escreve(QString(kEsc) + kDc2 + Brancos(69) + Valor("#######0", numero_, 8));
    Escreve(QString(kEsc) + u'H');
    Escreve({});
    Escreve(Brancos(60) + CompletaDireita(Campo(nota_, "CODIGO_NATUREZA_OPERACAO"), 7));
    Escreve(Brancos(60) + Campo(nota_, "DATA_EMISSAO"));
    Escreve({});
    Escreve({});
    Escreve(Brancos(8) + CompletaDireita(Campo(nota_, "RAZAO_SOCIAL_CLIENTE"), 44) + Brancos(4) + Campo(nota_, "CEP_CLIENTE"));
    Escreve(Brancos(8) + CompletaDireita(Campo(nota_, "ENDERECO_CLIENTE"), 35) + Brancos(13)
            + CompletaDireita(Campo(nota_, "BAIRRO_CLIENTE"), 17));
    Escreve(Brancos(8) + CompletaDireita(Campo(nota_, "CIDADE_CLIENTE"), 27) + Brancos(21) + Campo(nota_, "UF_CLIENTE"));
    Escreve(Brancos(8) + CompletaDireita(documento, 23) + Brancos(24) + CompletaDireita(Campo(nota_, "INSCRICAO_ESTADUAL_CLIENTE"), 16));
    Escreve({});
    Escreve({});
    posicao_ = kPosicaoCorpo;
    contadas_ = 0;
}

// A counted body line and what it adds to the amount carried. A sheet begun after a carry line
// opens with "DE TRANSPORTE" (when the amount is not 0), itself a counted line. The twelfth line
// ends the sheet with "A TRANSPORTAR" and begins a further one, also after the note's last row,
// so a body never runs over the footer.
void FolhaBelquino::LinhaCorpo(const QString& texto, double valor)
{
    if (quebrou_ && transportar_ != 0) {
        const double total = transportar_;
        transportar_ = 0;
        quebrou_ = false;
        LinhaCorpo(Brancos(7) + u"DE TRANSPORTE"_s + Brancos(40) + Valor("##,###,##0.00", total, 12));
    }
    Escreve(texto);
    ++contadas_;
    ++posicao_;
    transportar_ += valor;
    if (contadas_ < kCorpo) return;
    quebrou_ = true;
    Escreve(QString(kEsc) + kDc2 + Brancos(5) + u"A TRANSPORTAR"_s + Brancos(40) + Valor("##,###,##0.00", transportar_, 12));
    for (int i = 0; i < 7; ++i) Escreve({});
    Cabecalho();
}

void FolhaBelquino::Linha(const platform::Dataset& linha)
{
    const QString tipo = Campo(linha, "TIPO");
    if (tipo == u"I") {
        const double total = Numero(linha, "VALOR_TOTAL");
        LinhaCorpo(Brancos(1) + Valor("#,###,##0", Numero(linha, "QUANTIDADE"), 8) + Brancos(1)
                       + CompletaDireita(Campo(linha, "DESCRICAO"), 38) + Brancos(1)
                       + Valor("##,###,##0.0000", Numero(linha, "VALOR_UNITARIO"), 9) + Brancos(2)
                       + Valor("#,###,##0.00", total, 10),
                   total);
    } else if (tipo == u"D") {
        LinhaCorpo(Brancos(2)
                   + CompletaDireita(Campo(linha, "DESCRICAO") + u" ("_s + Valor("##0.00%", Numero(linha, "VALOR_UNITARIO"), 7) + u" )"_s, 40)
                   + Brancos(16) + Valor("##,###,##0.00", Numero(linha, "VALOR_TOTAL"), 12));
    } else if (tipo == u"T") {
        if (!vencimentos_) {
            vencimentos_ = true;
            LinhaCorpo(Brancos(12) + u"VENCIMENTO(s):"_s);
        }
        LinhaCorpo(Brancos(13) + Campo(linha, "DESCRICAO") + u"  -  "_s + Valor("##,###,##0.00", Numero(linha, "VALOR_UNITARIO"), 12));
    }
}

QStringList FolhaBelquino::Fim()
{
    for (; posicao_ <= kFimCorpo; ++posicao_) Escreve({});
    const QString obs = frame::JuntaLinhas(Campo(nota_, "OBSERVACAO_NOTA"));
    const QString total = Valor("#,###,##0.00", Numero(nota_, "VALOR_TOTAL"), 12);
    if (!obs.isEmpty()) {
        Escreve(Brancos(1) + obs.left(55));
        Escreve(Brancos(1) + CompletaDireita(obs.mid(55, 55), 55));
        Escreve(Brancos(1) + CompletaDireita(obs.mid(110, 55), 55) + Brancos(1) + total);
    } else {
        Escreve({});
        Escreve({});
        Escreve(Brancos(58) + total);
    }
    for (posicao_ += 6; posicao_ <= kFimFolha; ++posicao_) Escreve({});
    return linhas_;
}

void ImpressaoNotaAvulsaBelquino(const Chamada& chamada)
{
    platform::Connection& banco = frame::Data_Base();
    platform::Query n(frame::DataModule_Library->Data_Base);
    n.setSql(QString::fromUtf8(kNota));
    n.open();
    if (n.eof()) return; // an empty sheet: nothing to send
    // The job's one unit: the reserved serial and the marking, kept only once the bytes left.
    platform::Transaction unidade(banco);
    const QVariant sequencial = n.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value();
    // A note printed already ('I') is a reprint: its stored number, and no serial drawn for it.
    const bool reimpressa = n.field(u"SITUACAO"_s).asString() == u"I";
    const bool daNota = reimpressa || ControlaFormularioZero(banco);
    const double numero = daNota ? n.field(u"NOTA_SAIDA"_s).asFloat()
                                 : ReservaNumeroFormulario(banco, n.field(u"CODIGO_EMPRESA"_s).value());
    FolhaBelquino folha(n, numero);
    platform::Query linhas(frame::DataModule_Library->Data_Base);
    linhas.setSql(QString::fromUtf8(kCorpoNota));
    linhas.bind(u"SEQ_NOTA"_s, sequencial);
    linhas.open();
    for (linhas.first(); !linhas.eof(); linhas.next()) folha.Linha(linhas);
    const QByteArray bytes = BytesBelquino(folha.Fim());

    if (daNota)
        banco.execute(u"UPDATE tulva_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida = CAST(:seq AS numeric)"_s,
                   {{u"seq"_s, sequencial}});
    else {
        banco.execute(uR"(UPDATE tulva_mat.nota_saida SET situacao = 'I', serie = 'U', nota_saida = CAST(:nota AS numeric)
                        WHERE sequencial_nota_saida = CAST(:seq AS numeric))"_s,
                      {{u"nota"_s, numero}, {u"seq"_s, sequencial}});
        // The serial drawn is the company's last: the next sheet reserves the one after it.
        banco.execute(uR"(UPDATE tulva_mat.nota_saida_sequencia
                             SET sequencia_nota = GREATEST(coalesce(sequencia_nota, 0), CAST(:nota AS numeric))
                           WHERE codigo_empresa = CAST(:empresa AS numeric))"_s,
                      {{u"nota"_s, numero}, {u"empresa"_s, n.field(u"CODIGO_EMPRESA"_s).value()}});
    }
    platform::sendRawToQueue(bytes, platform::queueForPort(chamada.impressora.PortaComunicacao), 1, u"Nota.txt"_s);
    unidade.commit();
}

} // namespace tulva::layouts::manual_notes

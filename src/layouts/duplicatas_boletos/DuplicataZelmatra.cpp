// Zelmatra's positioned duplicata on the invoiced-notes browser's RDPrintDup: one document a row,
// the title's value times its index, never marking.
#include "layouts/duplicatas_boletos/Duplicatas.h"

#include "fiscal_docs/outputs/ExecucaoDocumentos.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "frame/Texto.h"
#include "invoicing/TF_Nota_Faturada.h"
#include "layouts/base/Bloco.h"
#include "layouts/base/RotinasNota.h"
#include "layouts/base/TrabalhoImpressao.h"
#include "platform/Accents.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

using namespace Qt::StringLiterals;

namespace tulva::layouts::duplicatas_boletos {

namespace {

using fiscal_docs::outputs::SqlDuplicata;
using fiscal_docs::outputs::TextoDuplicata;



// The billing columns the form reads, over the customer c: the billing street and number (else the
// street and number), the billing city, UF and CEP (empty without them).
const char16_t* const kCobranca =
    u"c.tipo_pessoa,"
    u" CASE WHEN coalesce(c.endereco_cobranca, '') <> '' THEN concat_ws(' ', c.endereco_cobranca, c.numero_cobranca)"
    u" ELSE concat_ws(' ', c.endereco, c.numero) END AS endereco_cobranca,"
    u" coalesce(c.cidade_cobranca, '') AS praca_pagamento, coalesce(c.uf_cobranca, '') AS uf_cobranca,"
    u" coalesce(c.cep_cobranca, '') AS cep_cobranca";

// The titles of the notes of key 1, any collection species, with the title's value, the note's
// total, the daily interest and the value of the duplicata: the title's value times its index's
// value on the note's issue date (0 without a quote; a title whose index has no row keeps its
// value).
QString SqlTitulos()
{
    return u"SELECT x.*, x.valor AS valor_duplicata, ns.valor_total_nota AS valor_nota_saida, t.mora_diaria, "_s
           + QString::fromUtf16(kCobranca)
           + u",\n       x.valor * CASE WHEN i.codigo_indice IS NULL THEN 1"
             u" ELSE tulva_fin.valor_indice(t.codigo_indice, CAST(x.data_emissao AS timestamp)) END AS valor_indexado"
             u"\n  FROM (\n"_s
           + SqlDuplicata(TextoDuplicata::MetodoC)
           + u"\n   AND nf.sequencial_nota_saida in ( SELECT NUMERO FROM TULVA.CLAUSULA_IN WHERE CHAVE = 1)\n) x"
             u"\n  JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = x.sequencial_titulo_receber"
             u"\n  JOIN tulva_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca"
             u"\n  JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = x.sequencial_nota_saida"
             u"\n  JOIN tulva_fin.cliente c ON c.codigo_cliente = x.codigo_cliente"
             u"\n  LEFT JOIN tulva_fin.indice i ON i.codigo_indice = t.codigo_indice"
             u"\n ORDER BY x.nota_saida, x.numero_titulo"_s;
}

// The notes of key 0 without titles, a row per instalment, with the same columns: the note's total
// for both values, the customer's billing data, no daily interest.
QString SqlSemTitulo()
{
    return u"SELECT x.*, x.valor AS valor_duplicata, x.valor AS valor_nota_saida, CAST(0 AS numeric) AS mora_diaria, "_s
           + QString::fromUtf16(kCobranca) + u", x.valor AS valor_indexado\n  FROM (\n"_s + SqlDuplicata(TextoDuplicata::SemTitulo)
           + u"\n and nf.sequencial_nota_saida in ( SELECT NUMERO FROM TULVA.CLAUSULA_IN WHERE CHAVE = 0) \n) x"
             u"\n  JOIN tulva_fin.cliente c ON c.codigo_cliente = x.codigo_cliente"
             u"\n ORDER BY x.nota_saida, x.data_vencimento"_s;
}

QString dataPorExtenso(const QDateTime& d)
{
    return d.toString(u"dd"_s) + u" DE "_s + MaiusculasAZ(frame::MesExtenso(d.date().month())) + u" DE "_s + d.toString(u"yyyy"_s);
}

QString valor10(double v) { return frame::AlinhaDireita(platform::formatFloat(u"#,##0.00"_s, v), 10); }

Conteudo estado(const char* nome) { return texto(nome); }

const Bloco kZelmatra = {
    {7,  39, padrao, estado("DATA_EXTENSO")},
    {12, 3,  padrao, literal("R$")},
    {12, 5,  padrao, estado("VALOR_NOTA")},
    {12, 16, padrao, campo("NOTA_SAIDA")},
    {12, 28, padrao, literal("R$")},
    {12, 30, padrao, estado("VALOR_DUPLICATA")},
    {12, 41, padrao, campo("NUMERO_TITULO")},
    {12, 53, comp12, estado("VENCIMENTO")},
    {14, 28, padrao, campo("DESCONTO")},
    {14, 43, comp12, literal("_")},
    {14, 50, padrao, campo("DATA_DESCONTO")},
    {14, 50, comp12, quando([](const Contexto& x) { return x.linha.field(u"DATA_DESCONTO"_s).isNull(); }, literal("_"))},
    {18, 27, padrao, campo("RAZAO_SOCIAL")},
    {19, 27, padrao, campo("ENDERECO_COBRANCA")},
    {20, 27, padrao, campo("PRACA_PAGAMENTO")},
    {20, 63, comp17, campo("UF_COBRANCA") + literal(" ")},
    {21, 27, padrao, campo("PRACA_PAGAMENTO")},
    {21, 63, comp17, campo("CEP_COBRANCA")},
    {22, 27, comp17, estado("CGC")},
    {22, 59, comp17, campo("INSCRICAO_ESTADUAL")},
    {24, 28, padrao, estado("TEXTO1")},
    {25, 28, padrao, estado("TEXTO2")},
    {26, 28, padrao, estado("TEXTO3")},
    {30, 27, padrao, estado("MORA")},
    {32, 23, padrao, estado("DIA")},
    {32, 29, padrao, estado("MES")},
    {32, 35, padrao, estado("ANO")},
};

} // namespace

QString CgcDuplicata(const QString& cgc, const QString& tipoPessoa)
{
    return tipoPessoa == u"J" ? frame::FormataCNPJ(cgc) : frame::FormataCPF(cgc);
}

QList<QString> LinhasExtensoPosicionado(invoicing::TF_Nota_Faturada& notas, double valor)
{
    notas.extenso = (invoicing::TF_Nota_Faturada::Extenso1(valor) + u' ' + QString(135, u'*')).trimmed();
    notas.texto1 = notas.extenso.mid(0, 43);
    notas.texto2 = notas.extenso.mid(43, 43);
    notas.texto3 = notas.extenso.mid(86, 43);
    return {MaiusculasAZ(platform::RemoveAcentos(notas.texto1)), MaiusculasAZ(platform::RemoveAcentos(notas.texto2)),
            MaiusculasAZ(platform::RemoveAcentos(notas.texto3))};
}

void ImpressaoDuplicataZelmatra(invoicing::TF_Nota_Faturada& notas)
{
    platform::Connection& banco = frame::DataModule_Library->Data_Base.connection();
    platform::Query q(frame::DataModule_Library->Data_Base);
    q.setSql(SqlTitulos());
    q.open();
    if (q.isEmpty() && fiscal_docs::outputs::PedidosComissaoTipo3(banco, notas.romaneio()) > 0) {
        q.close();
        q.setSql(SqlSemTitulo());
        q.open();
    }
    platform::MatrixPrinter& impressora = notas.RDPrintDup;
    for (q.first(); !q.eof(); q.next()) {
        const QDateTime emissao = q.field(u"DATA_EMISSAO"_s).asDateTime();
        const QDateTime vencimento = q.field(u"DATA_VENCIMENTO"_s).asDateTime();
        const double valor = q.field(u"VALOR_INDEXADO"_s).asFloat();
        EstadoNota estado;
        estado.textos.insert(u"DATA_EXTENSO"_s, dataPorExtenso(emissao));
        estado.textos.insert(u"VALOR_NOTA"_s, valor10(q.field(u"VALOR_NOTA_SAIDA"_s).asFloat()));
        estado.textos.insert(u"VALOR_DUPLICATA"_s, valor10(valor));
        estado.textos.insert(u"VENCIMENTO"_s,
                             vencimento.date() != emissao.date() ? vencimento.toString(u"dd/MM/yyyy"_s) : u"C/Apresen."_s);
        estado.textos.insert(u"CGC"_s, CgcDuplicata(q.field(u"CGC"_s).asString(), q.field(u"TIPO_PESSOA"_s).asString()));
        const QList<QString> linhas = LinhasExtensoPosicionado(notas, valor);
        estado.textos.insert(u"TEXTO1"_s, linhas.at(0));
        estado.textos.insert(u"TEXTO2"_s, linhas.at(1));
        estado.textos.insert(u"TEXTO3"_s, linhas.at(2));
        estado.textos.insert(u"MORA"_s, frame::AlinhaDireita(platform::formatFloat(u"#,##0.00"_s, q.field(u"MORA_DIARIA"_s).asFloat()), 5));
        estado.textos.insert(u"DIA"_s, emissao.toString(u"dd"_s));
        estado.textos.insert(u"MES"_s, emissao.toString(u"MM"_s));
        estado.textos.insert(u"ANO"_s, emissao.toString(u"yyyy"_s));
        // Zelmatra records nothing: the job's unit stays empty.
        TrabalhoImpressao trabalho(impressora, banco);
        trabalho.Abre(Dialogo::SetupSemResposta);
        ImprimeBloco(impressora, kZelmatra, Contexto{q, estado});
        trabalho.Fecha(false);
    }
}

} // namespace tulva::layouts::duplicatas_boletos

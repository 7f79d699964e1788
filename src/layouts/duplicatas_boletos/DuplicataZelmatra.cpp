// Zelmatra's positioned duplicata on the invoiced-notes browser's RDPrintDup: one document a row,
// the title's value times its index, never marking.
#include "layouts/duplicatas_boletos/Duplicatas.h"

#include "fiscal_docs/outputs/ExecucaoDocumentos.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "frame/Texto.h"
#include "invoicing/SqlDuplicataZelmatra.h"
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

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace tulva::layouts::duplicatas_boletos {

namespace {

// The whole date in one string, for example "05 DE ", the month's name and " DE 2024", since this
// form has a single field for it on row 7.
QString dataPorExtenso(const QDateTime& d)
{
    return d.toString(u"dd"_s) + u" DE "_s + MaiusculasAZ(frame::MesExtenso(d.date().month())) + u" DE "_s + d.toString(u"yyyy"_s);
}

// The width of 10 matches the table below: an amount at column 30 ends at 39, just before the
// title number at 41.
QString valor10(double v) { return frame::AlinhaDireita(platform::formatFloat(u"#,##0.00"_s, v), 10); }

// Marks a table entry whose text is computed per row instead of read from a column. The name must
// be one of the keys ImpressaoDuplicataZelmatra inserts in textos.
Conteudo estado(const char* nome) { return texto(nome); }

// Each entry gives row, column, font and content. Two entries share row 14, column 50: the date of
// the discount, and a "_" that applies when that date is null. A new estado entry here needs its
// matching insert in the print function.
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

// Exactly "J" selects the CNPJ format; any other value, an empty one included, is formatted as a
// CPF.
QString CgcDuplicata(const QString& cgc, const QString& tipoPessoa)
{
    return tipoPessoa == u"J" ? frame::FormataCNPJ(cgc) : frame::FormataCPF(cgc);
}

QList<QString> LinhasExtensoPosicionado(invoicing::TF_Nota_Faturada& notas, double valor)
{
    // The 135 asterisks exceed the 3 x 43 = 129 characters printed, so the lines are filled to the
    // end whatever the amount. Words of 50 characters give a first line of words, a second with 7
    // characters, a blank and 35 asterisks, and a third of 43 asterisks. Text beyond character 129
    // is not printed.
    notas.extenso = (invoicing::TF_Nota_Faturada::Extenso1(valor) + u' ' + QString(135, u'*')).trimmed();
    notas.texto1 = notas.extenso.mid(0, 43);
    notas.texto2 = notas.extenso.mid(43, 43);
    notas.texto3 = notas.extenso.mid(86, 43);
    // Accents go first because MaiusculasAZ changes a to z alone: "três" becomes "tres" and then
    // "TRES", where the reverse order would leave a small e. The browser's members keep the text
    // as it was before both steps.
    return {MaiusculasAZ(platform::RemoveAcentos(notas.texto1)), MaiusculasAZ(platform::RemoveAcentos(notas.texto2)),
            MaiusculasAZ(platform::RemoveAcentos(notas.texto3))};
}

void ImpressaoDuplicataZelmatra(invoicing::TF_Nota_Faturada& notas)
{
    platform::Connection& banco = frame::DataModule_Library->Data_Base.connection();
    platform::Query& q = *notas.Q_Impressao_Duplicata_Zelmatra;
    q.close();
    q.open();
    // The fallback on the notes' payment conditions serves this print only: the browser's query
    // gets its designed statement back however the print ends.
    const QString desenho = q.sql();
    // Declared, like desenho, before the guard that refers to it, so both still exist when the
    // guard runs on leaving the function.
    bool trocou = false;
    const auto restaura = qScopeGuard([&q, &desenho, &trocou] {
        if (!trocou) return;
        q.close();
        q.setSql(desenho);
    });
    // The orders are counted only when the first selection came back empty. If the fallback finds
    // nothing either, the loop below does not run and no job is opened.
    if (q.isEmpty() && fiscal_docs::outputs::PedidosComissaoTipo3(banco, notas.romaneio()) > 0) {
        // Set before the statement is replaced, so the designed text is restored even if opening
        // the fallback throws.
        trocou = true;
        q.close();
        q.setSql(invoicing::SqlDuplicataZelmatraSemTitulo());
        q.open();
    }
    platform::MatrixPrinter& impressora = notas.RDPrintDup;
    for (q.first(); !q.eof(); q.next()) {
        const QDateTime emissao = q.field(u"DATA_EMISSAO"_s).asDateTime();
        const QDateTime vencimento = q.field(u"DATA_VENCIMENTO"_s).asDateTime();
        // One value feeds both the figures and the words, so the two agree on the paper.
        const double valor = q.field(u"VALOR_INDEXADO"_s).asFloat();
        // New for each row, so no text carries over from the previous document. Inside this loop
        // the name hides the function estado used by the table.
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
        // The result is not tested, unlike in Valdrusa's form, so the block is sent for each row
        // whatever the dialog returned.
        trabalho.Abre(Dialogo::SetupSemResposta);
        // The context joins both sources of the table: q supplies the campo entries and the null
        // test, estado the computed texts. All the inserts must therefore come before this call.
        ImprimeBloco(impressora, kZelmatra, Contexto{q, estado});
        trabalho.Fecha(false);
    }
}

} // namespace tulva::layouts::duplicatas_boletos

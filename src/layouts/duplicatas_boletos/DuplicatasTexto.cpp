// The text-file duplicata forms on the invoiced-notes browser: selection, printer file, queue.
#include "layouts/duplicatas_boletos/Duplicatas.h"
#include "layouts/duplicatas_boletos/DuplicataTexto.h"

#include "fiscal_docs/outputs/ExecucaoDocumentos.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "invoicing/TF_Nota_Faturada.h"
#include "layouts/base/Formatos.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/printing/RawPrint.h"

using namespace Qt::StringLiterals;

namespace tulva::layouts::duplicatas_boletos {

namespace {

const char16_t* const kSelecao = u"\n and nf.sequencial_nota_saida in ( SELECT NUMERO FROM TULVA.CLAUSULA_IN WHERE CHAVE = 0) "
                                 u"\norder by nf.nota_saida";

platform::Connection& banco() { return frame::DataModule_Library->Data_Base.connection(); }

void Abre(platform::Query& q, const QString& sql)
{
    q.close();
    q.setSql(sql);
    q.open();
}

// Sorvane's and Morvelo's selection: the browser's text; when it finds nothing and the romaneio
// has orders of commission type 3, the notes' payment conditions, for this print only (the
// browser's text is left as it is, so a later print of notes with titles still finds them).
void SelecionaPeloNavegador(invoicing::TF_Nota_Faturada& notas)
{
    platform::Query& q = *notas.Q_Impressao_Duplicata;
    Abre(q, notas.sql_impressao_duplicata + QString::fromUtf16(kSelecao));
    if (q.isEmpty() && fiscal_docs::outputs::PedidosComissaoTipo3(banco(), notas.romaneio()) > 0)
        Abre(q, notas.Q_DuplicataSemTitulo->sql() + QString::fromUtf16(kSelecao));
}

// Coribanta's selection: the titles of collection species 'CA' of the notes and, for the notes
// whose order has no title, a row per instalment of its payment condition.
void SelecionaCoribanta(invoicing::TF_Nota_Faturada& notas)
{
    using fiscal_docs::outputs::SqlDuplicata;
    using fiscal_docs::outputs::TextoDuplicata;
    // The titles' due date as the installation prints it: data_vencimento_original under
    // impressao_vencimento_fat 'O'.
    QString titulos = SqlDuplicata(TextoDuplicata::ImpressaoDuplicata);
    titulos.replace(u"t.numero_titulo, t.data_vencimento,"_s,
                    u"t.numero_titulo, CASE WHEN (SELECT cfg.impressao_vencimento_fat FROM tulva.config_tulva cfg LIMIT 1) = 'O'"
                    u" THEN t.data_vencimento_original ELSE t.data_vencimento END AS data_vencimento,"_s);
    Abre(*notas.Q_Impressao_Duplicata,
         u"SELECT * FROM (\n"_s + titulos + u"\nUNION ALL\n"_s
             + SqlDuplicata(TextoDuplicata::SemTitulo)
             + u"\n   AND NOT EXISTS (SELECT 1 FROM tulva_fin.relacionamento_titulo_receber r"
               u" WHERE r.sequencial_nota_saida = nf.sequencial_nota_saida AND coalesce(r.sequencial_pedido, 0) = coalesce(nf.sequencial_pedido, 0))"
               u"\n) x"
               u"\nwhere sequencial_nota_saida in ( SELECT NUMERO FROM TULVA.CLAUSULA_IN WHERE CHAVE = 0) "
               u"\norder by nota_saida"_s);
}

QString texto(const platform::Dataset& q, const char* coluna) { return TextoDoCampo(q.field(QString::fromUtf8(coluna))); }

void Imprime(invoicing::TF_Nota_Faturada& notas, FormaDuplicataTexto forma, bool marca)
{
    platform::Query& q = *notas.Q_Impressao_Duplicata;
    QList<LinhaDuplicata> linhas;
    QVariantList titulos;
    for (q.first(); !q.eof(); q.next()) {
        LinhaDuplicata d;
        d.notaSaida = q.field(u"NOTA_SAIDA"_s).asFloat();
        d.valor = q.field(u"VALOR"_s).asFloat();
        d.numeroTitulo = texto(q, "NUMERO_TITULO");
        d.dataEmissao = texto(q, "DATA_EMISSAO");
        d.dataVencimento = texto(q, "DATA_VENCIMENTO");
        d.razaoSocial = texto(q, "RAZAO_SOCIAL");
        d.endereco = texto(q, "ENDERECO");
        d.bairro = q.findField(u"BAIRRO"_s) ? texto(q, "BAIRRO") : QString();
        d.cep = texto(q, "CEP");
        d.cgc = texto(q, "CGC");
        d.inscricaoEstadual = texto(q, "INSCRICAO_ESTADUAL");
        d.descricao = texto(q, "DESCRICAO");
        d.uf = texto(q, "UF");
        linhas << d;
        // Rows without a title print and are never marked.
        if (!q.field(u"SEQUENCIAL_TITULO_RECEBER"_s).isNull()) titulos << q.field(u"SEQUENCIAL_TITULO_RECEBER"_s).value();
    }
    platform::sendRawToQueue(ArquivoDuplicatas(linhas, forma), platform::queueForPort(notas.RDPrintDup.PortaComunicacao),
                             notas.RDPrintDup.NumerodeCopias, u"Duplicatas"_s);
    if (!marca || titulos.isEmpty()) return;
    platform::Transaction unidade(banco());
    banco().execute(u"UPDATE tulva_fin.titulo_receber SET situacao_duplicata = 'I'"
                    u" WHERE sequencial_titulo_receber = ANY(CAST(:titulos AS numeric[])) AND situacao_duplicata = 'G'"_s,
                    {{u"titulos"_s, platform::arrayLiteral(titulos)}});
    unidade.commit();
}

} // namespace

void ImpressaoDuplicataSorvane(invoicing::TF_Nota_Faturada& notas)
{
    SelecionaPeloNavegador(notas);
    Imprime(notas, FormaDuplicataTexto::Sorvane, true);
}

void ImpressaoDuplicataMorvelo(invoicing::TF_Nota_Faturada& notas)
{
    SelecionaPeloNavegador(notas);
    Imprime(notas, FormaDuplicataTexto::Morvelo, true);
}

void ImpressaoDuplicataCoribanta(invoicing::TF_Nota_Faturada& notas)
{
    SelecionaCoribanta(notas);
    Imprime(notas, FormaDuplicataTexto::Coribanta, false);
}

void ChamaDuplicata(void (*corpo)(invoicing::TF_Nota_Faturada&), const char* leiaute, void* formulario)
{
    QObject* objeto = formulario ? *static_cast<QObject**>(formulario) : nullptr;
    auto* notas = qobject_cast<invoicing::TF_Nota_Faturada*>(objeto);
    if (!notas)
        throw platform::Error(u"A duplicata %1 imprime só a partir das notas faturadas."_s.arg(QString::fromUtf8(leiaute)));
    corpo(*notas);
}

} // namespace tulva::layouts::duplicatas_boletos

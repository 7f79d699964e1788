// Valdrusa's positioned duplicata on the invoiced-notes browser's RDPrintDup: the titles of the
// chosen notes through key 2, one document a title, each marked printed once its job left.
#include "layouts/duplicatas_boletos/Duplicatas.h"

#include "frame/Biblioteca.h"
#include "frame/ClausulaIn.h"
#include "frame/TDataModule_Library.h"
#include "frame/Texto.h"
#include "invoicing/TF_Nota_Faturada.h"
#include "layouts/base/Bloco.h"
#include "layouts/base/Formatos.h"
#include "layouts/base/RotinasNota.h"
#include "layouts/base/TrabalhoImpressao.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

#include <QHash>
#include <QInputDialog>

using namespace Qt::StringLiterals;

namespace tulva::layouts::duplicatas_boletos {

namespace {

// The open titles of key 2 with what the form prints, in title order.
const char16_t* const kSqlValdrusa = uR"(
    SELECT t.sequencial_titulo_receber, t.numero_titulo, t.data_emissao,
           CASE WHEN cfg.impressao_vencimento_fat = 'O' THEN t.data_vencimento_original ELSE t.data_vencimento END AS data_vencimento,
           t.valor, t.desconto, t.data_desconto, ec.descricao AS descricao_especie_cobranca, c.razao_social,
           concat_ws(' ', c.endereco, c.numero) AS endereco, c.cep, c.cpf_cnpj AS cgc, c.tipo_pessoa, c.inscricao_estadual,
           concat(nullif(concat_ws(' ', c.endereco_cobranca, c.numero_cobranca), ''),
                  ' - CEP.' || nullif(c.cep_cobranca, ''), ' - ' || nullif(c.cidade_cobranca, ''), '-' || nullif(c.uf_cobranca, ''))
               AS praca_pagamento,
           coalesce(nullif(c.bairro_cobranca, ''), nullif(c.bairro, ''), ' - ') AS bairro_cobranca,
           coalesce(cid.descricao, c.cidade) AS descricao, coalesce(cid.uf, c.uf) AS uf,
           CASE WHEN rp.codigo_representante IS NULL THEN '' ELSE rp.codigo_representante || ' - ' || rp.razao_social END AS representante,
           CASE WHEN b.codigo_banco IS NULL THEN '' ELSE b.codigo_banco || ' - ' || b.nome END AS banco,
           t.abatimento, to_char(ns.data_saida, 'DD') AS nota_dia_saida,
           coalesce(pr.inscricao_produtor, '') AS produtor_inscricao, coalesce(pr.endereco, '') AS produtor_endereco,
           coalesce(pr.cidade, '') AS produtor_cidade, coalesce(pr.cep, '') AS produtor_cep, coalesce(pr.uf, '') AS produtor_uf,
           EXISTS (SELECT 1 FROM tulva_fin.instrucao_titulo it
                     JOIN tulva_fin.instrucao_cobranca ic ON ic.codigo_instrucao_cobranca = it.codigo_instrucao_cobranca
                    WHERE it.sequencial_titulo_receber = t.sequencial_titulo_receber AND ic.campo_modificacao = 'A')
             AND EXISTS (SELECT 1 FROM tulva_fin.relacionamento_titulo_receber ra
                           JOIN tulva_ven.item_pedido ip ON ip.sequencial_pedido = ra.sequencial_pedido
                          WHERE ra.sequencial_titulo_receber = t.sequencial_titulo_receber AND ip.desconto_contratual > 0) AS acordo
      FROM tulva_fin.titulo_receber t
      JOIN tulva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
      JOIN tulva_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca
      CROSS JOIN (SELECT impressao_vencimento_fat FROM tulva.config_tulva LIMIT 1) cfg
      LEFT JOIN tulva_fin.cidade cid ON cid.codigo_cidade = c.codigo_cidade
      LEFT JOIN tulva_fin.representante rp ON rp.codigo_representante = t.codigo_representante
      LEFT JOIN tulva_fin.banco b ON b.codigo_banco = t.codigo_banco
      LEFT JOIN LATERAL (SELECT r.sequencial_nota_saida, r.id_venda_pdv FROM tulva_fin.relacionamento_titulo_receber r
                          WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber
                          ORDER BY r.sequencial_nota_saida LIMIT 1) rt ON true
      LEFT JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = rt.sequencial_nota_saida
      LEFT JOIN tulva_fin.venda_pdv vp ON vp.id_venda_pdv = rt.id_venda_pdv
      LEFT JOIN tulva_coop.propriedade_rural pr ON pr.sequencial_propriedade = vp.sequencial_propriedade
     WHERE t.data_baixa IS NULL
       AND t.sequencial_titulo_receber in ( select numero from tulva.clausula_in where chave = 2 )
     ORDER BY t.sequencial_titulo_receber)";

// The observation lines of the titles of key 2 through the browser's Q_Titulo_Observacao, one
// statement for the selection: observacao1 to 3 and observacao4 as a number, a title's rows in the
// order they were written.
const char16_t* const kSqlTituloObservacao = uR"(
    select t.id_titulo_receber_observacao, t.sequencial_titulo_receber, coalesce(t.observacao1, '') AS observacao1,
           coalesce(t.observacao2, '') AS observacao2, coalesce(t.observacao3, '') AS observacao3,
           coalesce(CAST(nullif(trim(replace(t.observacao4, ',', '.')), '') AS numeric), 0) AS observacao4
      From Tulva_fin.titulo_receber_observacao t
     Where t.sequencial_titulo_receber in ( select numero from tulva.clausula_in where chave = 2 )
     ORDER BY t.sequencial_titulo_receber, t.id_titulo_receber_observacao)";

// One observation row, copied out of the query so that the print loop can look it up by title
// without running a statement per document.
struct Observacao {
    QString o1, o2, o3;
    double o4 = 0;
};
// Reads the rows of all the titles of key 2 in one pass and groups them by title, so key 2 has to
// be filled before the call. Appending follows the statement's ORDER BY, which keeps a title's
// lines in the order they will be printed. A title without observations gets no entry at all.
QHash<qint64, QList<Observacao>> Observacoes(platform::Query& q)
{
    q.close();
    q.setSql(QString::fromUtf16(kSqlTituloObservacao));
    q.open();
    QHash<qint64, QList<Observacao>> linhas;
    // The title number passes through a double to qint64, exact for whole numbers up to 2^53. The
    // print loop's lookup must arrive at the same integer, or the observations would silently be
    // missing from the document.
    for (q.first(); !q.eof(); q.next())
        linhas[qint64(q.field(u"SEQUENCIAL_TITULO_RECEBER"_s).asFloat())].append(
            {q.field(u"OBSERVACAO1"_s).asString(), q.field(u"OBSERVACAO2"_s).asString(), q.field(u"OBSERVACAO3"_s).asString(),
             q.field(u"OBSERVACAO4"_s).asFloat()});
    q.close();
    return linhas;
}

// Key 2 as the titles of the notes of key 1, or of key 0 when key 1 is empty: the duplicata
// commands choose notes, this form prints titles.
void PreencheChave2(platform::Connection& banco)
{
    // The INSERT below just adds rows, so titles left under key 2 by an earlier print would be
    // selected again if the key were not emptied first.
    frame::LimpaClausulaIn(banco, 2);
    // DISTINCT enters a title once even when several of the chosen notes relate to it, so it is
    // printed once. The CASE picks a single key for the whole selection and never mixes them: with
    // note 10 under key 1 and notes 10 and 11 under key 0, the titles of note 10 alone are taken.
    banco.execute(uR"(
        INSERT INTO tulva.clausula_in (chave, numero)
        SELECT DISTINCT 2, r.sequencial_titulo_receber FROM tulva_fin.relacionamento_titulo_receber r
         WHERE r.sequencial_nota_saida IN (
               SELECT numero FROM tulva.clausula_in
                WHERE chave = CASE WHEN EXISTS (SELECT 1 FROM tulva.clausula_in WHERE chave = 1) THEN 1 ELSE 0 END))"_s);
}

// Once a print run: the special conditions line (cancelling the box keeps the default).
void PerguntaCondicoes(invoicing::TF_Nota_Faturada& notas)
{
    // The flag and the text both live on the browser, so while the flag stays set, later calls
    // reuse the earlier answer without asking.
    if (notas.VerificouCondEspeciais) return;
    QInputDialog caixa(&notas);
    caixa.setWindowTitle(u"Condições Especiais"_s);
    caixa.setLabelText(QString());
    caixa.setTextValue(u"5,00%"_s);
    // Cancelling does not stop the print, it takes 5,00%. Accepting an emptied box is a different
    // answer: it means no conditions line.
    const QString resposta = platform::Dialogs::exec(caixa) == QDialog::Accepted ? caixa.textValue() : u"5,00%"_s;
    // The trim serves the emptiness test alone; the answer goes into the sentence as typed.
    // "2,00%" gives "APOS VCTO COBRAR COMIS.DE PERMANEN.DE 2,00% AO MES", while an answer of
    // blanks gives an empty string, which leaves row 14 without the line.
    notas.CondEspeciais =
        resposta.trimmed().isEmpty() ? QString() : u"APOS VCTO COBRAR COMIS.DE PERMANEN.DE %1 AO MES"_s.arg(resposta);
    notas.VerificouCondEspeciais = true;
}

// Returns the month's name alone, because the form also prints it by itself on row 9. The function
// of the same name in DuplicataZelmatra.cpp returns the whole date; the two do not clash because
// each sits in its own file's unnamed namespace.
QString dataPorExtenso(const QDateTime& d)
{
    return MaiusculasAZ(frame::MesExtenso(d.date().month()));
}

// The producer's column when it has text, otherwise the client's own. The statement turns a
// missing producer into '', which leads to the second column. The choice is made field by field: a
// producer with an address but no CEP prints that address with the client's CEP.
QString ou(const platform::Dataset& q, const char* produtor, const char* proprio)
{
    const QString p = TextoDoCampo(q.field(QString::fromUtf8(produtor)));
    return p.isEmpty() ? TextoDoCampo(q.field(QString::fromUtf8(proprio))) : p;
}

} // namespace

// The order of the opening steps matters: the conditions are settled first, then key 2 is filled,
// and only then are the two queries that select by key 2 opened. After that each title is a print
// job of its own, so declining one moves on to the next and leaves those already printed alone.
void ImpressaoDuplicataValdrusa(invoicing::TF_Nota_Faturada& notas)
{
    platform::Connection& banco = frame::DataModule_Library->Data_Base.connection();
    PerguntaCondicoes(notas);
    PreencheChave2(banco);
    platform::Query& q = *notas.Q_Impressao_Duplicata;
    q.close();
    q.setSql(QString::fromUtf16(kSqlValdrusa));
    q.open();
    // Loaded once before the loop, through a second query, so the cursor of q is not disturbed.
    const QHash<qint64, QList<Observacao>> observacoes = Observacoes(*notas.Q_Titulo_Observacao);
    platform::MatrixPrinter& p = notas.RDPrintDup;
    const QString cond = notas.CondEspeciais;
    for (q.first(); !q.eof(); q.next()) {
        const QDateTime emissao = q.field(u"DATA_EMISSAO"_s).asDateTime();
        const QDateTime vencimento = q.field(u"DATA_VENCIMENTO"_s).asDateTime();
        const QString mes = dataPorExtenso(emissao);
        const double abatimento = q.field(u"ABATIMENTO"_s).asFloat();
        const double desconto = q.field(u"DESCONTO"_s).asFloat();
        const QString numeroTitulo = TextoDoCampo(q.field(u"NUMERO_TITULO"_s));
        // Besides returning the three lines, this call overwrites extenso and texto1 to texto3 on
        // the browser, which therefore hold the words of the last title handled, even one whose
        // dialog was declined.
        const QList<QString> palavras = LinhasExtensoPosicionado(notas, q.field(u"VALOR"_s).asFloat());
        // Kept as the field's own value, since it serves both as the parameter of the UPDATE and,
        // converted to an integer, as the key of the observations.
        const QVariant titulo = q.field(u"SEQUENCIAL_TITULO_RECEBER"_s).value();

        // Built inside the loop so that each title has its own job and its own unit: a title that
        // is not printed does not undo the mark of one that was.
        TrabalhoImpressao trabalho(p, banco);
        // A declined dialog drops the document: nothing printed, nothing marked.
        if (!trabalho.Abre(Dialogo::Setup)) continue;
        p.Imp(7, 56, emissao.toString(u"dd"_s) + u" DE "_s + mes + u" DE "_s + emissao.toString(u"yyyy"_s));
        p.Imp(9, 7, mes);
        p.Imp(9, 22, emissao.toString(u"yyyy"_s));
        p.ImpF(11, 29, numeroTitulo, comp17);
        p.Imp(11, 38, u"R$"_s);
        p.Imp(11, 41, frame::AlinhaDireita(platform::formatFloat(u"#,##0.00"_s, q.field(u"VALOR"_s).asFloat()), 10));
        p.ImpF(11, 53, numeroTitulo, comp17);
        // Only the dates are compared, not the times. A title issued and due on 10/05 prints
        // "C/Apresen."; one due on 11/05 prints its date.
        p.ImpF(11, 62, vencimento.date() != emissao.date() ? vencimento.toString(u"dd/MM/yyyy"_s) : u"C/Apresen."_s, comp12);
        // Row 13 has room for one of the two, and the abatement wins: with an abatement of 50 and
        // a discount of 20, the discount and its date are not printed. The commercial agreement
        // text is tied to the abatement, so a title with ACORDO true but no abatement does not
        // show it.
        if (abatimento > 0)
            p.ImpF(13, 36, u"R$ "_s + TextoDoCampo(q.field(u"ABATIMENTO"_s)) + u' '
                               + (q.field(u"ACORDO"_s).asBoolean() ? u"REF. ACORDO COMERCIAL"_s : QString()),
                   comp17);
        else if (desconto > 0) {
            p.Imp(13, 38, TextoDoCampo(q.field(u"DESCONTO"_s)));
            p.Imp(13, 60, TextoDoCampo(q.field(u"DATA_DESCONTO"_s)));
        }
        if (!cond.isEmpty()) p.ImpF(14, 38, cond, comp17);
        p.Imp(15, 39, TextoDoCampo(q.field(u"RAZAO_SOCIAL"_s)));
        // This row and the next ones choose between producer and client, but the name on row 15 is
        // the client's in both cases.
        p.Imp(16, 39, ou(q, "PRODUTOR_ENDERECO", "ENDERECO"));
        p.Imp(17, 39, ou(q, "PRODUTOR_CIDADE", "DESCRICAO"));
        p.ImpF(17, 66, ou(q, "PRODUTOR_CEP", "CEP"), comp17);
        p.ImpF(17, 77, ou(q, "PRODUTOR_UF", "UF") + u' ', comp17);
        // Cut at 70 characters, with no continuation on another row; the district below is cut at
        // 50.
        p.ImpF(18, 39, TextoDoCampo(q.field(u"PRACA_PAGAMENTO"_s)).left(70), comp17);
        p.ImpF(19, 39, TextoDoCampo(q.field(u"BAIRRO_COBRANCA"_s)).left(50), comp17);
        p.ImpF(20, 39, CgcDuplicata(q.field(u"CGC"_s).asString(), q.field(u"TIPO_PESSOA"_s).asString()), comp17);
        p.ImpF(20, 66, ou(q, "PRODUTOR_INSCRICAO", "INSCRICAO_ESTADUAL"), comp17);
        p.Imp(22, 38, palavras.at(0));
        p.Imp(23, 38, palavras.at(1));
        p.Imp(24, 38, palavras.at(2));
        // The day comes from a note reached by LEFT JOIN and may be missing, in which case row 31
        // is left blank.
        const QString dia = TextoDoCampo(q.field(u"NOTA_DIA_SAIDA"_s)).trimmed();
        if (!dia.isEmpty()) p.Imp(31, 29, dia);
        p.Imp(32, 29, TextoDoCampo(q.field(u"DESCRICAO_ESPECIE_COBRANCA"_s)));
        // The cut covers the label too: "REPRESENTANTE.: " takes 16 of the 52 characters, leaving
        // 36 for the code and name.
        p.Imp(33, 29, (u"REPRESENTANTE.: "_s + TextoDoCampo(q.field(u"REPRESENTANTE"_s))).left(52));
        // Observations start level with the discount row and run down the left side of the form,
        // before the columns where the title's own data begin. Three of them take rows 13, 14 and
        // 15.
        int linha = 13;
        // value() gives an empty list for a title that has no entry, so the loop simply does not
        // run.
        for (const Observacao& o : observacoes.value(qint64(platform::valueOrZero(titulo)))) {
            p.Imp(linha, 2, o.o1);
            p.Imp(linha, 5, o.o2);
            p.Imp(linha, 13, o.o3);
            // The row advances here, after its use, so this must remain the last of the four
            // calls; moved higher, the parts of one observation would fall on different rows.
            p.Imp(linha++, 17, frame::AlinhaDireita(platform::formatFloat(u"0.00"_s, o.o4), 10));
        }
        // The title marked in the job's unit: kept only when the job left.
        banco.execute(u"UPDATE tulva_fin.titulo_receber SET situacao_duplicata = 'I'"
                      u" WHERE sequencial_titulo_receber = :t AND situacao_duplicata = 'G'"_s,
                      {{u"t"_s, titulo}});
        // Comes after the UPDATE because the mark has to be inside the unit when the job closes.
        // The selection does not look at situacao_duplicata, so a title that is not at 'G' prints
        // as well and keeps its situation.
        trabalho.Fecha(false);
    }
}

} // namespace tulva::layouts::duplicatas_boletos

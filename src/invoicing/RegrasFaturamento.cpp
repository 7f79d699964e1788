// The invoicing windows' rules and what printing a note records.
#include "invoicing/RegrasFaturamento.h"

#include "platform/Database.h"

namespace tulva::invoicing {

using namespace Qt::StringLiterals;

// An empty result is the go-ahead and a text is the warning to show, a convention
// RecusaMonitoramento shares. Only a count of exactly 1 falls through both tests.
std::optional<QString> RecusaMultiCTe(int selecionados)
{
    if (selecionados == 0) return u"Não foi selecionado um romaneio para realizar a integração Multi CTe."_s;
    if (selecionados > 1) return u"É permitido selecionar apenas 1 romaneio para realizar a integração Multi CTe."_s;
    return std::nullopt;
}

std::optional<QString> RecusaMonitoramento(int selecionados, int pendentes)
{
    // Tested before `pendentes`, because with nothing selected there are no pending romaneios
    // either and the second test alone would let the call through.
    if (selecionados == 0) return u"Não foi selecionado um romaneio para realizar o monitoramento."_s;
    if (pendentes > 0) return u"Para continuar todas as NFes devem estar na situação \"Autorizado\"."_s;
    return std::nullopt;
}

// The filter on 'P' makes this a no-op for a romaneio in any other state, so calling it twice
// changes nothing more.
void ReiniciaMonitoramento(platform::Connection& banco, double romaneio)
{
    platform::Transaction unidade(banco);
    banco.exec(uR"(
        UPDATE tulva_ven.romaneio SET status_monitoramento = '0'
         WHERE sequencial_romaneio = :romaneio AND status_monitoramento = 'P')"_s,
               {{u"romaneio"_s, romaneio}});
    unidade.commit();
}

bool NotasNaChaveZero(const QString& ramoAtividade)
{
    // The comparison is exact: a code in lower case or with trailing blanks counts as one of the
    // other companies.
    return ramoAtividade == u"FRIG" || ramoAtividade == u"SOAP";
}

BancoBoletos BancoImpressaoBoletos(double bancoDigitado, const QList<double>& bancosSelecionados)
{
    // Must come first: it refuses an empty selection even when a bank was typed, and the first()
    // calls below need a non-empty list.
    if (bancosSelecionados.isEmpty()) return {0, RecusaSemNotaBoleto()};
    // A typed bank wins without being compared with the rows: 5 typed over rows of banks 1 and 2
    // gives 5.
    if (bancoDigitado != 0) return {bancoDigitado, std::nullopt};
    // With no bank typed, rows {1, 1} pass and give 1, while {1, 2} are refused at the second row.
    for (double b : bancosSelecionados)
        if (b != bancosSelecionados.first()) return {0, RecusaBancoZeroBoleto()};
    return {bancosSelecionados.first(), std::nullopt};
}

RecusaPrimeiroBoleto VerificaPrimeiroBoleto(double primeiro, double confirmacao, const QString& ramoAtividade)
{
    // Zero is tested before the confirmation, since 0 confirmed by 0 would otherwise pass as a
    // match.
    if (primeiro == 0) return RecusaPrimeiroBoleto::SemNumero;
    if (primeiro != confirmacao) return RecusaPrimeiroBoleto::NaoConfere;
    if (NotasNaChaveZero(ramoAtividade)) {
        // The number as the mask "00000000000" writes it: rounded, at least eleven digits.
        const qint64 n = qRound64(primeiro);
        // rightJustified pads but does not cut, so the length exposes numbers that do not fit: 123
        // becomes 00000000123 and passes, 100000000000 keeps its 12 digits and is refused. The
        // sign is put before the padding, so -5 takes 12 characters and is refused too.
        const QString texto = n < 0 ? u'-' + QString::number(-n).rightJustified(11, u'0') : QString::number(n).rightJustified(11, u'0');
        if (texto.size() != 11) return RecusaPrimeiroBoleto::Invalido;
    }
    return RecusaPrimeiroBoleto::Nenhuma;
}

QString TextoRecusaPrimeiroBoleto(RecusaPrimeiroBoleto recusa)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when a refusal is added. Nenhuma leaves the switch and gives an empty text.
    switch (recusa) {
    case RecusaPrimeiroBoleto::SemNumero: return u"Digite o número do primeiro boleto!"_s;
    case RecusaPrimeiroBoleto::NaoConfere: return u"Número do boleto não confere! Digite novamente!"_s;
    case RecusaPrimeiroBoleto::Invalido: return u"Número de Boleto inválido!"_s;
    case RecusaPrimeiroBoleto::Nenhuma: break;
    }
    return {};
}

std::optional<double> NumeroFormulario(const QString& texto)
{
    bool ok = false;
    const double n = texto.trimmed().toDouble(&ok);
    if (!ok) return std::nullopt;
    return n;
}

bool ChamaLeiauteNota(int utiliza_nfe, int tipo_ambiente, double controla_formulario, bool formularioConfirmado)
{
    // Any `utiliza_nfe` other than 0 and 1 makes this false whatever the environment. With 1 and
    // environment 2, a non-zero `controla_formulario` still needs the confirmed dialog.
    const bool semNfeOuHomologacao = utiliza_nfe == 0 || (utiliza_nfe == 1 && tipo_ambiente == 2);
    return semNfeOuHomologacao && (controla_formulario == 0 || formularioConfirmado);
}

// The last argument, false, keeps longer texts whole; true would cut them to `largura`. RetZero of
// "42" to 5 is "00042", and "123456" stays as it is.
QString RetRec(const QString& texto, int largura) { return texto.rightJustified(largura, u' ', false); }
QString RetZero(const QString& texto, int largura) { return texto.rightJustified(largura, u'0', false); }

QString NumeroTituloDaNota(const QVariant& nota, int contador)
{
    // Note 1500 with counter 2 gives "1500-2". The "-" matters later: RenumeraTitulos replaces
    // what stands before it and keeps the rest. A null note counts as 0.
    return QString::number(nota.toLongLong()) + u'-' + QString::number(contador);
}

QString LegendaFrete(bool notaSemFrete) { return notaSemFrete ? LegendaGerarCTRC() : u"CTRC"_s; }

QString LegendaFrete(platform::Connection& banco, double romaneio)
{
    // Notes are reached through the romaneio's orders, not through the note's own romaneio column
    // as in PeriodoFretesRomaneio. The coalesce keeps notes without a situation in the search,
    // because NULL NOT IN (...) is not true and would drop them. A romaneio without notes gives
    // "CTRC".
    return LegendaFrete(banco.scalar(uR"(
        SELECT EXISTS (SELECT 1 FROM tulva_ven.item_romaneio ir
                         JOIN tulva_mat.nota_saida ns ON ns.sequencial_pedido = ir.sequencial_pedido
                        WHERE ir.sequencial_romaneio = :romaneio AND coalesce(ns.situacao, ' ') NOT IN ('C', 'R')
                          AND NOT EXISTS (SELECT 1 FROM tulva_pec.frete_ctrc f
                                           WHERE f.sequencial_nota_saida = ns.sequencial_nota_saida)))"_s,
                                     {{u"romaneio"_s, romaneio}}).toBool());
}

PeriodoFretes PeriodoFretesRomaneio(platform::Connection& banco, double romaneio, double empresaNotas, const QDate& hoje)
{
    // The bill's id settles ties, so among several bills of the earliest date the same company is
    // chosen each time.
    const platform::Result r = banco.exec(uR"(
        SELECT f.codigo_empresa, f.data_emissao
          FROM tulva_pec.frete_ctrc f
          JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = f.sequencial_nota_saida
         WHERE ns.sequencial_romaneio = :romaneio
         ORDER BY f.data_emissao, f.id_frete_ctrc LIMIT 1)"_s,
                                          {{u"romaneio"_s, romaneio}});
    if (r.rowCount() == 0) return {empresaNotas, hoje};
    return {r.value(0, 0).toDouble(), r.value(0, 1).toDate()};
}

namespace {

// The renumbering every block shares: the order's titles related to this note or to no note.
// `todos` false leaves the advance titles alone.
void RenumeraTitulos(platform::Connection& banco, const QVariant& nota, const QVariant& pedido, const QVariant& notaSaida,
                     bool todos)
{
    banco.exec(uR"(
        UPDATE tulva_fin.titulo_receber t
           SET numero_titulo = CAST(CAST(:nota AS numeric) AS text)
                               || CASE WHEN strpos(t.numero_titulo, '-') > 0
                                       THEN substr(t.numero_titulo, strpos(t.numero_titulo, '-')) ELSE '' END
         WHERE t.sequencial_titulo_receber IN (
                 SELECT r.sequencial_titulo_receber FROM tulva_fin.relacionamento_titulo_receber r
                  WHERE r.sequencial_pedido = CAST(:pedido AS numeric)
                    AND (r.sequencial_nota_saida = CAST(:nota_saida AS numeric) OR r.sequencial_nota_saida IS NULL))
           AND (CAST(:todos AS boolean) OR coalesce(t.titulo_adiantamento, 0) = 0))"_s,
               {{u"nota"_s, nota}, {u"pedido"_s, pedido}, {u"nota_saida"_s, notaSaida}, {u"todos"_s, todos}});
}

// The order's note printed at the server's time.
void CarimbaPedido(platform::Connection& banco, const QVariant& pedido, const QString& etiqueta = QString())
{
    // The tag is joined to the statement's text, not bound, so it has to be something SQL accepts
    // before UPDATE, such as a comment.
    banco.exec(etiqueta + u"UPDATE tulva_ven.pedido SET data_impressao_nota = sysdate() WHERE sequencial_pedido = CAST(:pedido AS numeric)"_s,
               {{u"pedido"_s, pedido}});
}

// Opens no transaction itself: its three writes belong together, so the caller must hold one and
// commit it.
void MarcaImpressa(platform::Connection& banco, const QVariant& serie, const QVariant& especie, const QVariant& nota,
                   const QVariant& notaSaida, const QVariant& pedido, const QVariant& empresa)
{
    // A null `especie` keeps the stored species, but a null `serie` is written as null.
    banco.exec(uR"(
        UPDATE tulva_mat.nota_saida
           SET situacao = 'I', serie = CAST(:serie AS text), especie = coalesce(CAST(:especie AS text), especie),
               nota_saida = CAST(:nota AS numeric)
         WHERE sequencial_nota_saida = CAST(:nota_saida AS numeric))"_s,
               {{u"serie"_s, serie}, {u"especie"_s, especie}, {u"nota"_s, nota}, {u"nota_saida"_s, notaSaida}});
    CarimbaPedido(banco, pedido);
    // A company's first note creates its row and later ones overwrite it; the conflict clause
    // relies on `codigo_empresa` being unique in this table.
    banco.exec(uR"(
        INSERT INTO tulva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota)
        VALUES (CAST(:empresa AS numeric), CAST(:nota AS numeric))
        ON CONFLICT (codigo_empresa) DO UPDATE SET sequencia_nota = EXCLUDED.sequencia_nota)"_s,
               {{u"empresa"_s, empresa}, {u"nota"_s, nota}});
}

} // namespace

void AtualizaTitulo(platform::Connection& banco, const QVariant& nota, const QVariant& pedido, const QVariant& notaSaida)
{
    platform::Transaction unidade(banco);
    RenumeraTitulos(banco, nota, pedido, notaSaida, true);
    unidade.commit();
}

void AtualizaNotaC(platform::Connection& banco, const QVariant& serie, const QVariant& especie, const QVariant& nota,
                   const QVariant& notaSaida, const QVariant& pedido, const QVariant& empresa)
{
    platform::Transaction unidade(banco);
    MarcaImpressa(banco, serie, especie, nota, notaSaida, pedido, empresa);
    RenumeraTitulos(banco, nota, pedido, notaSaida, true);
    // Entries are found by the note alone, not by its order, and take the bare number without any
    // "-" part.
    banco.exec(uR"(
        UPDATE tulva_ven.conta_corrente_entidade SET documento = CAST(CAST(:nota AS numeric) AS text)
         WHERE sequencial_nota_saida = CAST(:nota_saida AS numeric))"_s,
               {{u"nota"_s, nota}, {u"nota_saida"_s, notaSaida}});
    unidade.commit();
}

// The parameters are ordered differently from AtualizaNotaC's: the company comes before the order
// and the note. All are QVariant, so swapped arguments would compile and update the wrong rows.
void AtualizaNota(platform::Connection& banco, const QVariant& nota, const QVariant& empresa, const QVariant& pedido,
                  const QVariant& notaSaida)
{
    platform::Transaction unidade(banco);
    // The null QVariant is the species, which MarcaImpressa then leaves as stored.
    MarcaImpressa(banco, u"1"_s, QVariant(), nota, notaSaida, pedido, empresa);
    RenumeraTitulos(banco, nota, pedido, notaSaida, false);
    unidade.commit();
}

void AtualizaNotaSerie(platform::Connection& banco, const QVariant& serie, const QVariant& notaSaida, const QVariant& pedido,
                       const QString& etiqueta)
{
    platform::Transaction unidade(banco);
    // Written apart from MarcaImpressa, which would also overwrite the note's number and the
    // company's sequence.
    banco.exec(etiqueta + u"UPDATE tulva_mat.nota_saida SET situacao = 'I', serie = CAST(:serie AS text)"
               u" WHERE sequencial_nota_saida = CAST(:nota_saida AS numeric)"_s,
               {{u"serie"_s, serie}, {u"nota_saida"_s, notaSaida}});
    CarimbaPedido(banco, pedido, etiqueta);
    unidade.commit();
}

} // namespace tulva::invoicing

// The cycle every outgoing-note layout runs on the invoiced-notes browser.
#include "layouts/outgoing_notes/CicloNotaSaida.h"

#include "frame/Rotinas.h"
#include "invoicing/RegrasFaturamento.h"
#include "invoicing/TF_Nota_Faturada.h"
#include "layouts/base/NumeroFormulario.h"
#include "layouts/base/PortaFaturamento.h"
#include "layouts/base/SerieNota.h"
#include "layouts/base/SelecaoClausulaIn.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/Error.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

namespace tulva::layouts::outgoing_notes {

using namespace Qt::StringLiterals;

namespace {

// The selections of the note cursor, added to the browser's text as its lines; each names the
// note's table by the text's alias for it (NOTA_SAIDA unless the layout's own text says).
const char* const kChaveZero = " AND %1.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM TULVA.CLAUSULA_IN WHERE CHAVE = 0)";
const char* const kChaveNota = "%1.SEQUENCIAL_NOTA_SAIDA";
const char* const kOrdem = " ORDER BY %1.NOTA_SAIDA";
const char* const kApenasEmpresas = " AND %1.CODIGO_EMPRESA = ANY (CAST(:empresas AS numeric[]))";
const char* const kExcetoEmpresas = " AND NOT coalesce(%1.CODIGO_EMPRESA = ANY (CAST(:empresas AS numeric[])), false)";

bool Impressa(const platform::Query& nota) { return nota.field(u"SITUACAO"_s).asString() == u"I"; }

// Whether the note is recorded: the guards of its layout.
bool Grava(const DescricaoLeiaute& d, const platform::Query& nota, bool previa)
{
    return (d.gravaPrevia || !previa) && (d.gravaImpressa || !Impressa(nota));
}

// Gravacao::Situacao's statements, the note's key bound.
const char* const kSituacao = "UPDATE TULVA_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_NOTA_SAIDA = :nota";
const char* const kSituacaoSerie =
    "UPDATE TULVA_MAT.NOTA_SAIDA SET SITUACAO = 'I', SERIE = 'U' WHERE SEQUENCIAL_NOTA_SAIDA = :nota";

// Gravacao::SerieInformada's series of the note's company; none: the series message and the
// silent abort, the note not recorded.
QString SerieExigida(platform::Connection& banco, const DescricaoLeiaute& d, const QVariant& empresa)
{
    const std::optional<QString> serie = SerieInformada(banco, empresa, d.etiquetaSerie);
    if (!serie) {
        platform::Messages::padrao(MensagemSemSerie(empresa), QMessageBox::Warning);
        platform::abortSilently();
    }
    return *serie;
}

QString EtiquetaGravacao(const DescricaoLeiaute& d)
{
    return d.etiquetaPortaGravacao ? Etiqueta(*d.etiquetaPortaGravacao) : QString();
}

void GravaNota(platform::Connection& banco, const DescricaoLeiaute& d, const platform::Query& nota, double numero,
               double controlaFormulario)
{
    const QVariant empresa = nota.field(u"CODIGO_EMPRESA"_s).value();
    const QVariant pedido = nota.field(u"SEQUENCIAL_PEDIDO"_s).value();
    const QVariant notaSaida = nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value();
    if (d.gravacao == Gravacao::Situacao) {
        banco.execute(QString::fromUtf8(controlaFormulario == 0 ? kSituacao : kSituacaoSerie), {{u"nota"_s, notaSaida}});
        return;
    }
    if (d.gravacao == Gravacao::SerieParametros) {
        invoicing::AtualizaNotaSerie(banco, SerieParametros(banco, empresa, d.etiquetaSerie), notaSaida, pedido,
                                     EtiquetaGravacao(d));
        return;
    }
    if (d.gravacao == Gravacao::SerieInformada) {
        invoicing::AtualizaNotaSerie(banco, SerieExigida(banco, d, empresa), notaSaida, pedido, EtiquetaGravacao(d));
        return;
    }
    if (d.gravacao == Gravacao::AtualizaNota) {
        invoicing::AtualizaNota(banco, numero, empresa, pedido, notaSaida);
        return;
    }
    invoicing::AtualizaNotaC(banco, nota.field(u"SERIE_CATEGORIA"_s).value(), nota.field(u"ESPECIE_CATEGORIA"_s).value(),
                             numero, notaSaida, pedido, empresa);
}

// Numeracao::AntesDosBlocos: with controla_formulario 0, a note not printed yet takes the next
// number and is recorded with it (a preview records nothing); a note in "I" shows its own.
void NumeraAntesDosBlocos(platform::Connection& banco, const DescricaoLeiaute& d, invoicing::TF_Nota_Faturada& notas,
                          const platform::Query& nota, bool previa)
{
    if (notas.controla_formulario != 0) return;
    if (Impressa(nota)) {
        notas.numero_nota_inicial = nota.field(u"NOTA_SAIDA"_s).asFloat();
        return;
    }
    notas.numero_nota_inicial =
        ReservaNumeroFormulario(banco, nota.field(u"CODIGO_EMPRESA"_s).value(), d.pulaMilhao, d.etiquetaReserva);
    if (Grava(d, nota, previa)) GravaNota(banco, d, nota, notas.numero_nota_inicial, notas.controla_formulario);
}

// Ends the job; a printed job that did not leave rolled its unit back, and the form number goes
// back with it. A preview keeps its unit and the number it showed, unless `guardaPrevia` is false:
// then it keeps nothing (a reserved number included) and the number goes back too.
void FechaTrabalho(TrabalhoImpressao& trabalho, double& numero, double antes, bool guardaPrevia = true)
{
    const bool previa = trabalho.previa();
    if (!trabalho.Fecha(guardaPrevia) && (!previa || !guardaPrevia)) numero = antes;
}

// Q_Imprime_Nota is closed when the call ends, however it ends.
struct FechaCursor {
    platform::Query& cursor;
    ~FechaCursor() { cursor.close(); }
};

} // namespace

QString TextoCursorNotas(const QString& sqlImpressao, Selecao selecao, std::optional<FiltroEmpresas::Modo> filtro,
                         const char* aliasNota)
{
    const QString nota = QString::fromUtf8(aliasNota);
    const auto linha = [&](const char* texto) { return QString::fromUtf8(texto).arg(nota); };
    QString empresas;
    if (filtro) empresas = u'\n' + linha(*filtro == FiltroEmpresas::Modo::Apenas ? kApenasEmpresas : kExcetoEmpresas);
    const QString chave = linha(kChaveNota);
    return sqlImpressao + u'\n'
         + (selecao == Selecao::ChaveZero ? linha(kChaveZero) : CondicaoClausulaIn(chave.toUtf8().constData())) + empresas
         + u'\n' + linha(kOrdem);
}

QList<int> EmpresasDaSelecao(platform::Connection& banco)
{
    const platform::Result r = banco.exec(TextoCursorNotas(
        u"/*PRG#6197*/ SELECT NOTA_SAIDA.CODIGO_EMPRESA FROM TULVA_MAT.NOTA_SAIDA NOTA_SAIDA WHERE 1 = 1"_s, Selecao::ChaveZero));
    QList<int> empresas;
    for (int i = 0; i < r.rowCount(); ++i) {
        const int e = r.value(i, 0).toInt();
        if (!empresas.contains(e)) empresas << e;
    }
    return empresas;
}

QString LinhaSeloFiscal(const invoicing::TF_Nota_Faturada& notas, const platform::Query& nota)
{
    const platform::Query& parametros = *notas.Q_Parametros;
    if (!parametros.active() || parametros.isEmpty() || parametros.field(u"UTILIZA_SELO_FISCAL"_s).asFloat() != 1) return {};
    return u"ESTA NF ACOMPANHA SELO FISCAL N. "_s + nota.field(u"SELO_FISCAL"_s).asString();
}

invoicing::TF_Nota_Faturada& NotasDoArgumento(void* argumento)
{
    QDialog* formulario = argumento ? *static_cast<QDialog**>(argumento) : nullptr;
    auto* notas = qobject_cast<invoicing::TF_Nota_Faturada*>(formulario);
    if (!notas) throw platform::Error(u"O leiaute de nota fiscal precisa da janela de notas faturadas."_s);
    return *notas;
}

NotaImpressa::NotaImpressa(invoicing::TF_Nota_Faturada& n, platform::MatrixPrinter& p, const DescricaoLeiaute& leiaute,
                           bool pr, QString calculo)
    : notas(n), impressora(p), nota(*n.Q_Imprime_Nota), previa(pr), calculoFaturamento(std::move(calculo)), leiaute_(leiaute)
{
}

void NotaImpressa::Imprime(const Bloco& bloco, const platform::Dataset& linha) const
{
    ImprimeBloco(impressora, bloco, Contexto{linha, estado, notas.numero_nota_inicial});
}

void NotaImpressa::Imprime(const Bloco& bloco) const { Imprime(bloco, nota); }

platform::Query& NotaImpressa::AbreFatura()
{
    // A note in "I" was recorded: its titles carry its form number and keep it. Renumbering them
    // to the order's sequential again (they were printed once) would leave them so for good, since
    // a note printed again is not recorded again.
    if (!Impressa(nota)) {
        const QVariant pedido = nota.field(u"SEQUENCIAL_PEDIDO"_s).value();
        const QVariant numero = leiaute_.numeroTitulos == NumeroTitulos::Pedido ? pedido : QVariant(notas.numero_nota_inicial);
        invoicing::AtualizaTitulo(frame::Data_Base(), numero, pedido, nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value());
    }
    return AbreFaturaComoEsta();
}

platform::Query& NotaImpressa::AbreFaturaComoEsta()
{
    platform::Query& q = *notas.Q_Fatura;
    q.close();
    q.bind(u"Sequencial_Nota_Saida"_s, nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value());
    q.open();
    return q;
}

platform::Query& NotaImpressa::AbreItens(const platform::Query* texto)
{
    platform::Query& q = *notas.Q_Item_Nota;
    q.close();
    if (texto) q.setSql(texto->sql());
    q.bind(u"SEQUENCIAL_NOTA_SAIDA"_s, nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value());
    q.open();
    return q;
}

platform::Query& NotaImpressa::AbreObservacoes(const platform::Query* texto)
{
    if (texto) return AbreObservacoesTexto(texto->sql());
    return AbreObservacoes(notas.Q_Observacao_MetodoC->sql(), notas.Q_ObservacaoMarchant->sql());
}

platform::Query& NotaImpressa::AbreObservacoes(const QString& textoMetodoC, const QString& textoMarchant)
{
    const bool marchant = notas.Q_VerificaMarchant->field(u"QUANTIDADE"_s).asFloat() > 0
                          || notas.Q_VerificaDistribuicao->field(u"QUANTIDADE"_s).asFloat() > 0;
    return AbreObservacoesTexto(marchant ? textoMarchant : textoMetodoC);
}

platform::Query& NotaImpressa::AbreObservacoesTexto(const QString& texto)
{
    platform::Query& q = *notas.Q_Observacao;
    q.close();
    q.setSql(texto);
    q.bind(u"sequencial_nota_saida"_s, nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value());
    q.open();
    return q;
}

void NotaImpressa::ImprimeObservacoes(int largura, int coluna)
{
    platform::Query& q = AbreObservacoes();
    for (q.first(); !q.eof(); q.next())
        ImprimeObservacao(impressora, estado, q.field(u"OBSERVACAO"_s).asString(), largura, coluna);
}

platform::Query& NotaImpressa::AbreParametros()
{
    platform::Query& q = *notas.Q_Parametros;
    q.close();
    q.bind(u"CODIGO_EMPRESA"_s, frame::EmpresaAtual(frame::Data_Base()));
    q.open();
    return q;
}

platform::Query& NotaImpressa::AbreFrete(const QString& tipoFrete)
{
    platform::Query& q = *notas.Q_Frete;
    q.close();
    q.bind(u"sequencial_nota_saida"_s, nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value());
    q.bind(u"TIPO_FRETE"_s, tipoFrete);
    q.open();
    return q;
}

platform::Query& NotaImpressa::AbrePesoNota()
{
    platform::Query& q = *notas.Q_PesoNota;
    q.close();
    q.bind(u"sequencial_nota_saida"_s, nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value());
    q.open();
    return q;
}

platform::Query& NotaImpressa::AbreResumo()
{
    platform::Query& q = *notas.Q_Resumo;
    q.close();
    q.bind(u"Sequencial_nota_saida"_s, nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value());
    q.open();
    return q;
}

void ImprimeNotas(invoicing::TF_Nota_Faturada& notas, const DescricaoLeiaute& d, const CorpoLeiaute& corpo,
                  const std::optional<FiltroEmpresas>& filtro)
{
    // The browser's list is read before anything opens: a list holding anything but keys is
    // refused here, with no job and no unit.
    const QString clausulaIn = d.selecao == Selecao::ClausulaIn ? ArrayClausulaIn(notas.clausula_in) : QString();
    platform::Connection& banco = frame::Data_Base();
    const QString calculo = frame::LeConfig(banco, u"calculo_faturamento"_s).toString();
    platform::MatrixPrinter& impressora = notas.*(d.impressora ? d.impressora : &invoicing::TF_Nota_Faturada::RDprint);
    // A layout that asks its dialog once asks it before anything is set on its printer.
    const bool dialogoUnico = d.trabalho == Trabalho::PorNotaAposDialogo;
    if (dialogoUnico) {
        if (!notas.PrintDialog1.Execute()) {
            if (d.cancelamento == Cancelamento::Aborta) platform::abortSilently();
            return;
        }
        notas.PrintDialog1.applyTo(impressora);
    }
    AplicaGeometria(impressora, d.geometria);

    // A one-job layout asks its dialog first: not confirmed, nothing is opened.
    const bool umTrabalho = d.trabalho == Trabalho::UmParaTodos;
    std::optional<TrabalhoImpressao> trabalho;
    if (umTrabalho) {
        trabalho.emplace(impressora, banco);
        if (!trabalho->Abre(d.dialogo, &notas.PrintDialog1)) {
            if (d.cancelamento == Cancelamento::Aborta) platform::abortSilently();
            return;
        }
    }

    platform::Query& cursor = *notas.Q_Imprime_Nota;
    cursor.close();
    cursor.setSql(TextoCursorNotas(d.textoNotas ? QString::fromUtf8(d.textoNotas) : notas.sql_impressao, d.selecao,
                                   filtro ? std::optional(filtro->modo) : std::nullopt, d.aliasNota));
    if (d.selecao == Selecao::ClausulaIn) cursor.bind(u"clausula_in"_s, clausulaIn);
    if (filtro) {
        QStringList codigos;
        for (int e : filtro->empresas) codigos << QString::number(e);
        cursor.bind(u"empresas"_s, QString(u'{' + codigos.join(u',') + u'}'));
    }
    cursor.open();
    FechaCursor fecha{cursor};
    cursor.first();
    // The number before the open unit: where numero_nota_inicial goes back to when the unit falls.
    double naoGuardado = notas.numero_nota_inicial;
    bool primeira = true;
    try {
        while (!cursor.eof()) {
            if (!umTrabalho) {
                if (d.portaFaturamento)
                    AplicaPortaFaturamento(impressora, banco,
                                           TipoFaturamento(cursor.field(u"ESPECIE"_s).asString(),
                                                           cursor.field(u"CATEGORIA_PEDIDO_NOTA"_s).value()),
                                           EtiquetaGravacao(d));
                trabalho.emplace(impressora, banco);
                if (!trabalho->Abre(dialogoUnico ? Dialogo::Nenhum : d.dialogo, &notas.PrintDialog1, d.previaImprime)) {
                    trabalho.reset();
                    if (d.cancelamento == Cancelamento::Aborta) platform::abortSilently();
                    if (d.cancelamento == Cancelamento::Encerra) return;
                    cursor.next();
                    continue;
                }
                naoGuardado = notas.numero_nota_inicial;
            } else if (!primeira) {
                impressora.Novapagina();
            }
            primeira = false;
            const bool antes = d.numeracao == Numeracao::AntesDosBlocos;
            const bool armazenada = d.numeracao == Numeracao::Armazenada;
            if (antes) NumeraAntesDosBlocos(banco, d, notas, cursor, trabalho->previa());
            else if (armazenada) notas.numero_nota_inicial = cursor.field(u"NOTA_SAIDA"_s).asFloat();
            else if (notas.controla_formulario == 0
                     && (d.numeracao == Numeracao::DaNota || (d.impressaNumeroDaNota && Impressa(cursor))))
                notas.numero_nota_inicial = cursor.field(u"NOTA_SAIDA"_s).asFloat();
            else if (notas.controla_formulario == 0)
                notas.numero_nota_inicial =
                    ReservaNumeroFormulario(banco, cursor.field(u"CODIGO_EMPRESA"_s).value(), d.pulaMilhao,
                                            d.etiquetaReserva);
            NotaImpressa n(notas, impressora, d, trabalho->previa(), calculo);
            corpo(n);
            if (d.previaImprime && !umTrabalho) {
                // Recorded once the job left, the preview printed from included. A company without
                // its series ends the call before the job leaves: the note neither printed nor recorded.
                if (d.gravacao == Gravacao::SerieInformada && Grava(d, cursor, false))
                    SerieExigida(banco, d, cursor.field(u"CODIGO_EMPRESA"_s).value());
                if (trabalho->Fecha() && Grava(d, cursor, false)) {
                    platform::Transaction gravacao(banco);
                    GravaNota(banco, d, cursor, notas.numero_nota_inicial, notas.controla_formulario);
                    gravacao.commit();
                }
                trabalho.reset();
                cursor.next();
                continue;
            }
            if (antes) {
                if (notas.controla_formulario > 0) notas.numero_nota_inicial += 1;
            } else if (Grava(d, cursor, trabalho->previa())) {
                GravaNota(banco, d, cursor, notas.numero_nota_inicial, notas.controla_formulario);
                if (notas.controla_formulario > 0 && !armazenada) notas.numero_nota_inicial += 1;
            }
            cursor.next();
            if (!umTrabalho) {
                FechaTrabalho(*trabalho, notas.numero_nota_inicial, naoGuardado);
                trabalho.reset();
            }
        }
        // A one-job layout that does not record previews keeps nothing of one: the job's notes are
        // one unit, kept only when the job left (the per-note layouts keep what a preview wrote).
        if (umTrabalho) FechaTrabalho(*trabalho, notas.numero_nota_inicial, naoGuardado, d.gravaPrevia);
    } catch (const NotaRecusada& recusa) {
        trabalho.reset();
        notas.numero_nota_inicial = naoGuardado;
        platform::Messages::informacao(recusa.message());
        platform::abortSilently();
    } catch (...) {
        trabalho.reset();
        notas.numero_nota_inicial = naoGuardado;
        throw;
    }
}

} // namespace tulva::layouts::outgoing_notes

# Ряпушка (Coregonus albula)
system name:ryapushka
name:Ряпушка
caught name:ряпушку
maximal weight:250
minimal weight:25
maximal depth:1500
minimal depth:100
favourite depth:bottom-30:center-65:top-65
filter:2
status:0
force:1
endurance:45
accuracy:5
day activity:85
night activity:25
price:2
rate:50
valuable weight:50
power:9
experience:1
exp rate:8
<!nsd
Мормыш:95:bio
Мотыль:90:bio
Опарыш:80:bio
Муха:55:bio
nsd!>
<!bit
drozh
tychki
!bit>
<!pr
Манка
Анис
!pr>
end!Version-1.5
